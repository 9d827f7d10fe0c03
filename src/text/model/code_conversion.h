// A document holds Shift JIS with CR LF. This is the way between that and the character code and
// the line end of its file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/file_format.h"
#include "base/files.h"
#include "base/language.h"

inline constexpr std::size_t kDetectionSampleSize = 4096;
// A longer file is never converted.
inline constexpr std::size_t kMaxConvertedSize = 2'097'152;

// The settings that detection follows. Work on other threads takes them once, when it begins.
struct DetectionRules {
    bool crlfMeansShiftJis = false;  // a file with CR LF and without JIS escapes is Shift JIS
    bool leadBytes = false;          // as `LeadBytesInForce` says
};
DetectionRules RulesInForce();

// Judges by the sample at the start of a file. The byte after the sample, if `start` has it, tells
// whether the sample's end splits a CR LF. When the first line is longer than the sample, the line
// ends are sampled from where it ends. The line end is the kind that most of the sample's are.
FileFormat DetectCode(std::string_view start, const DetectionRules& rules = RulesInForce());
LineEnd DetectLineEnd(std::string_view start);
// The first CR or LF; `npos` without one.
std::size_t FindLineEndByte(std::string_view bytes);

// Each CR LF, lone CR and lone LF becomes one CR LF.
std::string LineEndsToCrlf(std::string_view bytes);
// Lone CRs and LFs stay.
std::string CrlfToLineEnd(std::string_view text, LineEnd lineEnd);

enum class Fidelity {
    Exact,
    // Every byte was of the code, but saving would not write them all back: a character of the
    // supplementary set of EUC (JIS X 0212), which Shift JIS lacks, became the geta mark, or a
    // JIS file shifts otherwise than saving does (ESC ( J, ESC $ @, a shift that changes nothing,
    // a line end or the end of the file in kanji mode).
    Substituted,
    // Some bytes were not of that code, and saving would not bring them back.
    Lossy,
};

// Both convert in place and leave line ends alone.
Fidelity JisToShiftJis(std::string& bytes);
Fidelity EucToShiftJis(std::string& bytes);

// Nothing when the text holds a character that the code lacks.
std::optional<std::string> ShiftJisToJis(std::string_view text);
std::optional<std::string> ShiftJisToEuc(std::string_view text);

// A character of a text that a code has no form for, and the line that it is on, from 1.
struct FormlessCharacter {
    std::string_view bytes;
    long line = 0;
};
// The first of Shift JIS text with CR LF; nothing when JIS or EUC has a form for each character,
// or `code` is another.
std::optional<FormlessCharacter> FindFormless(std::string_view text, TextCode code);

struct ConvertedText {
    std::string bytes;  // Shift JIS with CR LF
    FileFormat format;  // of the file
    bool lossless = true;
    bool substituted = false;    // every byte was of the code: `Fidelity::Substituted`
    bool mixedLineEnds = false;  // saving would make them all alike
};

// Nothing when the bytes are to be taken as they are: they need no conversion, or are too many.
// Only a requested code can lose bytes; a detected one that would gives way to Shift JIS. A
// detected code that is only `Fidelity::Substituted` is kept.
std::optional<ConvertedText> ConvertToShiftJis(std::string_view bytes, TextCode requested,
                                               const DetectionRules& rules = RulesInForce());

// The same for a file; nothing also when it cannot be read.
std::optional<ConvertedText> ReadFileAsShiftJis(const std::string& path, TextCode requested,
                                                const DetectionRules& rules = RulesInForce());

// Writes Shift JIS text with CR LF as a file of that format. On failure the file is as it was, and
// the result is the message to show, whose "%1" is the path; `Str::NoFormInCode` wants the values
// of `FindFormless`. `options` are those of `ReplaceFile`.
[[nodiscard]] std::optional<Message> WriteConverted(const std::string& path, std::string_view text,
                                                    FileFormat format,
                                                    const ReplaceOptions& options = {});
