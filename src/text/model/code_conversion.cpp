/*
 * Detects the character code and line ends of a file, converts its text to Shift JIS with CR LF,
 * and converts it back for saving. Reading samples the start of the file, picks a format, rewrites
 * the line ends and then the characters, and records whether the original bytes could be had
 * again. Saving runs the same two steps towards the file's format and gives up at the first
 * character that has no form there. Both directions share the pair arithmetic, which numbers
 * characters by row and cell, and a text in the default format skips conversion altogether.
 */
#include "text/model/code_conversion.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <new>
#include <vector>

#include "base/code_page.h"
#include "base/files.h"
#include "res/strings.h"
#include "res/strings_document.h"
#include "shell/model/settings.h"
#include "text/model/positions.h"
#include "text/model/width_conversion.h"

namespace {

using Byte = unsigned char;
using Pair = std::array<char, 2>;

constexpr char kEscape = 0x1B;
constexpr std::string_view kKanjiIn = "\x1B$B";
constexpr std::string_view kKanjiOut = "\x1B(B";
constexpr char kEucKanaShift = '\x8E';
// Leads a character of the supplementary set, in two further bytes.
constexpr char kEucSupplementShift = '\x8F';
constexpr std::string_view kGetaMark = "\x81\xAC";

// The byte that names the first of the 94 rows, and the first of the 94 cells of a row.
constexpr int kJisBase = 0x21;
constexpr int kEucBase = 0xA1;
constexpr int kCellsPerRow = 94;

constexpr bool IsAscii(char c) {
    return static_cast<Byte>(c) < 0x80;
}
constexpr bool IsLineEndByte(char c) {
    return c == '\r' || c == '\n';
}
constexpr bool IsCellByte(char c, int base) {
    return static_cast<Byte>(c) >= base && static_cast<Byte>(c) < base + kCellsPerRow;
}

// Two sequences are understood on reading, but only `kKanjiIn` is written, so a file with the
// other one does not come back byte for byte.
bool StartsWithKanjiIn(std::string_view bytes) {
    return bytes.starts_with(kKanjiIn) || bytes.starts_with("\x1B$@");
}
bool StartsWithKanjiOut(std::string_view bytes) {
    return bytes.starts_with(kKanjiOut) || bytes.starts_with("\x1B(J");
}

// One lead byte serves two rows. Lead bytes skip 0xA0..0xDF, and trail bytes skip 0x7F.
constexpr Pair PairToShiftJis(char first, char second, int base) {
    // The pair 0x30 0x21 in JIS has row 15 and cell 0. The odd row moves the cell to 94, so the
    // lead byte is 7 + 0x81 = 0x88 and the trail byte is 94 + 0x41 = 0x9F. From row 62 on, the
    // larger base carries the lead byte over the gap to 0xE0.
    const int row = static_cast<Byte>(first) - base;
    const int cell = static_cast<Byte>(second) - base + row % 2 * kCellsPerRow;
    return {static_cast<char>(row / 2 + (row < 62 ? 0x81 : 0xC1)),
            static_cast<char>(cell + (cell < 63 ? 0x40 : 0x41))};
}

// Nothing unless `text` starts with a pair that lies in the 94 rows.
std::optional<Pair> PairFromShiftJis(std::string_view text, int base) {
    if (text.size() < 2 || !IsLeadByte932(text[0])) return std::nullopt;
    const int lead = static_cast<Byte>(text[0]);
    const int trail = static_cast<Byte>(text[1]);
    // Lead byte 0xEF holds the last two of the 94 rows; higher ones have no place in JIS or EUC.
    if (lead > 0xEF || trail < 0x40 || trail == 0x7F || trail > 0xFC) return std::nullopt;
    const int cell = trail - (trail < 0x7F ? 0x40 : 0x41);
    // The way back for 0x88 0x9F: the trail byte gives 94, which is cell 0 of the second row under
    // this lead byte, so the row is 7 * 2 + 1 = 15.
    const int row = (lead - (lead < 0xA0 ? 0x81 : 0xC1)) * 2 + cell / kCellsPerRow;
    return Pair{static_cast<char>(base + row), static_cast<char>(base + cell % kCellsPerRow)};
}

TextCode DetectCharacterCode(std::string_view sample, LineEnd lineEnd,
                             const DetectionRules& rules) {
    // Only the first escape in the sample is looked at. This test stands before the CR LF rule,
    // since a JIS file may well have CR LF line ends.
    const std::size_t escape = sample.find(kEscape);
    if (escape != sample.npos && StartsWithKanjiIn(sample.substr(escape))) return TextCode::Jis;
    if (rules.crlfMeansShiftJis && lineEnd == LineEnd::CrLf) return TextCode::ShiftJis;

    // EUC uses no byte from 0x80 to 0x9F but its two shifts, whereas many Shift JIS lead bytes lie
    // there, so a single such byte decides.
    const auto neverInEuc = [](Byte b) { return b >= 0x80 && b <= 0x9F && b != 0x8E && b != 0x8F; };
    if (std::ranges::any_of(sample, neverInEuc)) return TextCode::ShiftJis;
    // Pure ASCII is the same in both codes, and as Shift JIS it needs no conversion of characters.
    return std::ranges::all_of(sample, IsAscii) ? TextCode::ShiftJis : TextCode::Euc;
}

bool IsUtf8(std::string_view bytes) {
    int missing = 0;
    for (const Byte byte : bytes) {
        // The count of leading ones is 0 for ASCII, 1 for a continuation byte and 2 to 4 for a
        // first byte. 0xE3 has three, so two continuation bytes must follow; one that comes
        // unasked, or is lacking, ends the test.
        const int ones = std::countl_one(byte);
        if ((ones == 1) != (missing > 0) || ones > 4) return false;
        missing = ones == 1 ? missing - 1 : std::max(ones - 1, 0);
    }
    // A character cut off at the end is not well formed either.
    return missing == 0;
}

// An accented letter of UTF-8, or two of Latin-1 in a row, is also a well-formed EUC character.
// Under a Western font that is what they are, and converting them would show other letters.
bool IsWesternText(std::string_view bytes, const DetectionRules& rules) {
    const auto asciiOrLatinLetter = [](Byte b) { return b < 0x80 || b >= 0xC0; };
    return !rules.leadBytes && (std::ranges::all_of(bytes, asciiOrLatinLetter) || IsUtf8(bytes));
}

// A requested code replaces the detected one, but the line ends are still taken from the text. Any
// request other than JIS or EUC counts as Shift JIS.
FileFormat FormatToRead(std::string_view start, TextCode requested, const DetectionRules& rules) {
    FileFormat format = DetectCode(start, rules);
    if (requested == TextCode::Auto) return format;
    const bool converts = requested == TextCode::Jis || requested == TextCode::Euc;
    format.code = converts ? requested : TextCode::ShiftJis;
    return format;
}

std::optional<ConvertedText> ConvertFrom(std::string_view bytes, FileFormat format) {
    // Nothing to convert: the caller goes on with the bytes as they are.
    if (format == FileFormat{}) return std::nullopt;
    // Line ends can go first, because no byte of a JIS or EUC character equals CR or LF.
    ConvertedText text{format.lineEnd == LineEnd::CrLf ? std::string(bytes) : LineEndsToCrlf(bytes),
                       format};
    // True for an LF file with even one CR, or a CR file with even one LF. It has to be asked of
    // the original bytes, since in the converted text all line ends are alike.
    text.mixedLineEnds = format.lineEnd != LineEnd::CrLf &&
                         bytes.find(format.lineEnd == LineEnd::Lf ? '\r' : '\n') != bytes.npos;
    if (format.code == TextCode::Jis || format.code == TextCode::Euc) {
        const Fidelity fidelity =
            format.code == TextCode::Jis ? JisToShiftJis(text.bytes) : EucToShiftJis(text.bytes);
        text.lossless = fidelity == Fidelity::Exact;
        text.substituted = fidelity == Fidelity::Substituted;
    }
    return text;
}

// Nothing when a character has no form in the file's code, so a text is not written in part.
std::optional<std::string> ConvertTo(std::string_view text, FileFormat format) {
    std::string bytes = CrlfToLineEnd(text, format.lineEnd);
    if (format.code == TextCode::Jis) return ShiftJisToJis(bytes);
    if (format.code == TextCode::Euc) return ShiftJisToEuc(bytes);
    return bytes;
}

// Text in JIS or EUC, as far as the code has a form for each of its characters.
struct Encoded {
    std::string bytes;
    std::size_t formless = std::string_view::npos;  // where the first character without one starts
};

Encoded EncodeJis(std::string_view text) {
    Encoded jis;
    jis.bytes.reserve(text.size());
    bool kanji = false;
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view rest = text.substr(at);
        const std::optional<Pair> pair = PairFromShiftJis(rest, kJisBase);
        // A shift is written only where the kind of character changes, so two pairs between ASCII
        // letters cost one shift in and one shift out.
        if (pair.has_value() != kanji) jis.bytes += pair ? kKanjiIn : kKanjiOut;
        kanji = pair.has_value();
        if (pair) {
            jis.bytes.append(pair->data(), pair->size());
        } else if (IsHalfWidthKana(rest[0]) || (IsAscii(rest[0]) && !StartsWithKanjiIn(rest))) {
            jis.bytes += rest[0];
        } else {
            // Text that itself contains a kanji-in sequence ends here too: written as it is, it
            // would be read back as a shift.
            jis.formless = at;
            return jis;
        }
        at += pair ? 2 : 1;
    }
    // The output ends in the unshifted state, even when the last character is a pair.
    if (kanji) jis.bytes += kKanjiOut;
    return jis;
}

Encoded EncodeEuc(std::string_view text) {
    Encoded euc;
    euc.bytes.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view rest = text.substr(at);
        const std::optional<Pair> pair = PairFromShiftJis(rest, kEucBase);
        if (pair) {
            euc.bytes.append(pair->data(), pair->size());
        } else if (IsHalfWidthKana(rest[0])) {
            // Half-width kana take two bytes here, so the result can be longer than the text.
            euc.bytes += {kEucKanaShift, rest[0]};
        } else if (IsAscii(rest[0])) {
            euc.bytes += rest[0];
        } else {
            euc.formless = at;
            return euc;
        }
        at += pair ? 2 : 1;
    }
    return euc;
}

std::optional<Message> WriteBytes(const std::string& path, std::string_view bytes,
                                  const ReplaceOptions& options) {
    const std::optional<FileError> error = ReplaceFile(path, {bytes}, options);
    if (!error) return std::nullopt;
    if (error == FileError::ForeignLink) return Str::LinkNotFollowed;
    if (error == FileError::FolderReplaced) return Str::FolderReplaced;
    if (error == FileError::Held) return Str::FileHeldByAnother;
    // Every error not named above is reported as a bad file name.
    return error == FileError::Transfer ? Str::FailedToSave : Str::InvalidFilename;
}

}  // namespace

// Both the index and the value are two bytes as they lie in memory; 0 for no EUC pair.
std::vector<std::uint16_t> BuildEucTable() {
    std::vector<std::uint16_t> table(0x10000);
    for (int cell = 0; cell < kCellsPerRow * kCellsPerRow; ++cell) {
        const Pair euc{static_cast<char>(kEucBase + cell / kCellsPerRow),
                       static_cast<char>(kEucBase + cell % kCellsPerRow)};
        // Index and value keep the byte order of memory, so the reader can load two bytes, look
        // them up and store the result without swapping on any machine. A converted pair has a
        // lead byte of at least 0x81 and so cannot be mistaken for the 0 of an empty entry.
        table[std::bit_cast<std::uint16_t>(euc)] =
            std::bit_cast<std::uint16_t>(PairToShiftJis(euc[0], euc[1], kEucBase));
    }
    return table;
}

LineEnd DetectLineEnd(std::string_view start) {
    const std::size_t first = FindLineEndByte(start);
    if (first == start.npos) return LineEnd::CrLf;
    // When the first line end lies beyond the sample, the sample is moved to begin at it, so that
    // a long first line does not hide the line ends.
    if (first >= kDetectionSampleSize) start.remove_prefix(first);

    // Most of the sample's line ends decide, so that a stray one, as a patch or a merge leaves,
    // does not make all the others wrong. A tie goes to CR LF, which is read as it is, and between
    // the other two to the last of them. The count goes from line end to line end, as fast as the
    // system finds a byte; the LF of a CR LF may lie just past the sample.
    const std::string_view sample = start.substr(0, kDetectionSampleSize);
    std::array<int, 3> counts{};  // CR LF, CR, LF
    char last = '\0';
    std::size_t nextCr = sample.find('\r');
    std::size_t nextLf = sample.find('\n');
    while (nextCr != sample.npos || nextLf != sample.npos) {
        // `npos` is the largest value, so a kind that has run out loses this comparison and the
        // other is counted on to the end.
        if (nextCr < nextLf) {
            if (start.substr(nextCr + 1).starts_with('\n')) {
                ++counts[0];
                // The LF of a CR LF is passed over here; otherwise it would be counted once more
                // as a lone LF.
                if (nextLf == nextCr + 1) nextLf = sample.find('\n', nextLf + 1);
            } else {
                ++counts[1];
                last = '\r';
            }
            nextCr = sample.find('\r', nextCr + 1);
        } else {
            ++counts[2];
            last = '\n';
            nextLf = sample.find('\n', nextLf + 1);
        }
    }
    const auto [crlf, cr, lf] = counts;
    // Two CR LF and two LF give CR LF; one CR LF and three LF give LF.
    if (crlf >= std::max(cr, lf)) return LineEnd::CrLf;
    return cr > lf || (cr == lf && last == '\r') ? LineEnd::Cr : LineEnd::Lf;
}

std::size_t FindLineEndByte(std::string_view bytes) {
    const std::size_t lf = bytes.find('\n');
    // The CR is sought only before the first LF. With no LF, `npos` makes the substring the whole
    // text, and the minimum is still right.
    return std::min(lf, bytes.substr(0, lf).find('\r'));
}

DetectionRules RulesInForce() {
    // Copies the settings, so that work holding these rules is not changed by a later change of
    // the settings.
    return {.crlfMeansShiftJis = g_crlfEqualSjis != 0, .leadBytes = LeadBytesInForce()};
}

FileFormat DetectCode(std::string_view start, const DetectionRules& rules) {
    // One byte is too little to tell anything, so the default format stands.
    if (start.size() <= 1) return {};
    const LineEnd lineEnd = DetectLineEnd(start);
    // The line ends are judged by all of `start`, which may reach past the sample, and the
    // character code by the sample alone.
    return {DetectCharacterCode(start.substr(0, kDetectionSampleSize), lineEnd, rules), lineEnd};
}

std::string LineEndsToCrlf(std::string_view bytes) {
    std::string text;
    // Leaves room for one added byte in every sixteen; a text of shorter lines makes the string
    // grow.
    text.reserve(bytes.size() + bytes.size() / 16);
    std::size_t cr = bytes.find('\r');
    std::size_t lf = bytes.find('\n');
    std::size_t from = 0;
    for (std::size_t end = 0; (end = std::min(cr, lf)) != bytes.npos;) {
        text.append(bytes.substr(from, end - from)).append(kCrLf);
        // A LF right after a CR belongs to the same line end, so both are passed; a lone CR or LF
        // is passed alone.
        from = end + (lf == end + 1 ? 2 : 1);
        // Each position is sought again only once it has been passed. In a text with no CR at all,
        // that search runs once instead of once for each line.
        if (cr < from) cr = bytes.find('\r', from);
        if (lf < from) lf = bytes.find('\n', from);
    }
    text += bytes.substr(from);
    return text;
}

std::string CrlfToLineEnd(std::string_view text, LineEnd lineEnd) {
    if (lineEnd != LineEnd::Cr && lineEnd != LineEnd::Lf) return std::string(text);
    std::string bytes;
    bytes.reserve(text.size());
    // Only whole CR LF pairs are replaced; a lone CR or LF in the text is written as it stands.
    for (std::size_t end = 0; (end = text.find(kCrLf)) != text.npos; text.remove_prefix(end + 2)) {
        bytes += text.substr(0, end);
        bytes += lineEnd == LineEnd::Cr ? '\r' : '\n';
    }
    bytes += text;
    return bytes;
}

Fidelity JisToShiftJis(std::string& bytes) {
    // Saving shifts in one way only, so whatever that way would not write again is judged by
    // writing it again.
    const std::string file = bytes;
    // Converts in place: each step reads at least as many bytes as it writes, so the output cannot
    // overtake the input.
    char* out = bytes.data();
    bool kanji = false;
    bool lossless = true;
    for (std::string_view rest = bytes; !rest.empty();) {
        const char first = rest[0];
        // A kanji-out sequence outside kanji is not a shift but text, and is kept, as saving would
        // write it again.
        if (first == kEscape && (StartsWithKanjiIn(rest) || (kanji && StartsWithKanjiOut(rest)))) {
            kanji = StartsWithKanjiIn(rest);
            rest.remove_prefix(3);
        } else if (!kanji || rest.size() == 1 || IsLineEndByte(first)) {
            // Line ends within kanji are copied singly without ending the shift, and so is a last
            // byte without a partner.
            lossless &= IsAscii(first) || IsHalfWidthKana(first);
            *out++ = first;
            rest.remove_prefix(1);
        } else {
            const bool valid = IsCellByte(first, kJisBase) && IsCellByte(rest[1], kJisBase);
            // An invalid pair becomes two NUL bytes and makes the whole result lossy.
            const Pair pair = valid ? PairToShiftJis(first, rest[1], kJisBase) : Pair{};
            lossless &= valid;
            out = std::ranges::copy(pair, out).out;
            rest.remove_prefix(2);
        }
    }
    bytes.resize(static_cast<std::size_t>(out - bytes.data()));
    if (!lossless) return Fidelity::Lossy;
    // A file that stays in kanji across a line end is readable but comes out as substituted,
    // because saving shifts out before each line end. So does one whose text could not be written
    // at all.
    return ShiftJisToJis(bytes) == file ? Fidelity::Exact : Fidelity::Substituted;
}

Fidelity EucToShiftJis(std::string& bytes) {
    // Built at the first call and shared by all later ones.
    static const std::vector<std::uint16_t> table = BuildEucTable();
    const std::uint16_t* const pairs = table.data();
    const char* in = bytes.data();
    const char* const end = in + bytes.size();
    char* out = bytes.data();
    bool lossless = true;
    bool substituted = false;
    // The string's closing NUL stands in for the byte after the last.
    while (in != end) {
        std::uint16_t two = 0;
        std::memcpy(&two, in, sizeof two);
        // Two ASCII bytes are copied together for speed. The length test keeps a last single byte
        // from being paired with the closing NUL, which would take `in` past the end.
        const bool twoAscii = (two & 0x8080) == 0 && end - in >= 2;
        if (const std::uint16_t converted = twoAscii ? two : pairs[two]; converted != 0) {
            // Two NUL bytes also give 0 and so do not come here; the branches below copy them one
            // at a time.
            std::memcpy(out, &converted, sizeof converted);
            in += 2;
            out += 2;
        } else if (const char first = *in++; IsAscii(first)) {
            *out++ = first;
        } else if (first == kEucKanaShift && IsHalfWidthKana(*in)) {
            *out++ = *in++;
        } else if (first == kEucSupplementShift && end - in >= 2 && IsCellByte(in[0], kEucBase) &&
                   IsCellByte(in[1], kEucBase)) {
            // Three bytes become two, so the output stays behind the input.
            out = std::ranges::copy(kGetaMark, out).out;
            in += 2;
            // The original character is gone from the text, so saving cannot restore it, though
            // the rest of the file was read properly.
            substituted = true;
        } else {
            // The byte is dropped, and the caller learns of it only through the result.
            lossless = false;
        }
    }
    bytes.resize(static_cast<std::size_t>(out - bytes.data()));
    if (!lossless) return Fidelity::Lossy;
    return substituted ? Fidelity::Substituted : Fidelity::Exact;
}

std::optional<std::string> ShiftJisToJis(std::string_view text) {
    Encoded jis = EncodeJis(text);
    if (jis.formless != text.npos) return std::nullopt;
    // A member is not moved by a plain return, so without `std::move` the whole text would be
    // copied.
    return std::move(jis.bytes);
}

std::optional<std::string> ShiftJisToEuc(std::string_view text) {
    Encoded euc = EncodeEuc(text);
    if (euc.formless != text.npos) return std::nullopt;
    return std::move(euc.bytes);
}

std::optional<FormlessCharacter> FindFormless(std::string_view text, TextCode code) {
    if (code != TextCode::Jis && code != TextCode::Euc) return std::nullopt;
    // Encodes the text again just to learn where the encoding stops; the bytes are thrown away.
    const std::size_t at = (code == TextCode::Jis ? EncodeJis(text) : EncodeEuc(text)).formless;
    if (at == text.npos) return std::nullopt;
    const std::string_view before = text.substr(0, at);
    const std::string_view rest = text.substr(at);
    const Byte trail = rest.size() >= 2 ? static_cast<Byte>(rest[1]) : 0;
    // A pair beyond the 94 rows is still one character and is reported with both bytes. A lead
    // byte without a proper trail byte is reported alone.
    const bool isPair = IsLeadByte932(rest[0]) && trail >= 0x40 && trail != 0x7F && trail <= 0xFC;
    // Lines are numbered from 1, and only CR LF counts as a line end.
    long line = 1;
    for (std::size_t end = 0; (end = before.find(kCrLf, end)) != before.npos; end += 2) ++line;
    return FormlessCharacter{rest.substr(0, isPair ? 2 : 1), line};
}

std::optional<ConvertedText> ConvertToShiftJis(std::string_view bytes, TextCode requested,
                                               const DetectionRules& rules) {
    if (bytes.size() > kMaxConvertedSize) return std::nullopt;
    const FileFormat format = FormatToRead(bytes, requested, rules);
    // A code that was asked for is used even when the result is lossy; only a detected one is
    // given up below.
    if (requested != TextCode::Auto) return ConvertFrom(bytes, format);

    if (format.code != TextCode::Euc || !IsWesternText(bytes, rules)) {
        std::optional<ConvertedText> text = ConvertFrom(bytes, format);
        // A substituted character does not speak against the detected code, but a lossy result
        // does.
        if (!text || text->lossless || text->substituted) return text;
    }
    // The guess did not hold, so the characters stay as they are and only the line ends are
    // converted.
    return ConvertFrom(bytes, {TextCode::ShiftJis, format.lineEnd});
}

std::optional<ConvertedText> ReadFileAsShiftJis(const std::string& path, TextCode requested,
                                                const DetectionRules& rules) {
    InputFile file(path);
    if (file.Size() > kMaxConvertedSize) return std::nullopt;
    // One byte more than the sample, so that a CR at its end can be seen together with its LF.
    std::array<char, kDetectionSampleSize + 1> buffer;
    const std::string_view start(buffer.data(), file.Read(buffer));
    const bool showsLineEnd = FindLineEndByte(start) != start.npos;
    // Spares reading the whole of a file that needs no conversion. Without a line end in the start
    // this cannot be told yet, since the first one further on may be a lone LF.
    if (showsLineEnd && FormatToRead(start, requested, rules) == FileFormat{}) return std::nullopt;
    file.Rewind();
    std::string bytes(file.Size(), '\0');
    // The file may give fewer bytes than its size promised; the rest of the string is cut off.
    bytes.resize(file.Read(bytes));
    // Nothing is also the answer for a file that is too large or needs no conversion, so a caller
    // cannot tell a failed read from those.
    if (file.Error()) return std::nullopt;
    return ConvertToShiftJis(bytes, requested, rules);
}

std::optional<Message> WriteConverted(const std::string& path, std::string_view text,
                                      FileFormat format, const ReplaceOptions& options) try {
    if (format == FileFormat{}) return WriteBytes(path, text, options);
    // The text is converted completely before the file is touched, so a character without a form
    // leaves the file as it was.
    const std::optional<std::string> bytes = ConvertTo(text, format);
    if (!bytes) return Str::NoFormInCode;
    // The CRs that opening added do not count: a file that could be opened can be saved.
    if (std::min(text.size(), bytes->size()) > kMaxConvertedSize) return Str::TooLargeToConvert;
    return WriteBytes(path, *bytes, options);
} catch (const std::bad_alloc&) {
    // The handler covers the whole function, so running out of memory while converting becomes a
    // message like the other failures.
    return Str::MemoryInsufficient;
}
