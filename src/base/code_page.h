// Text stays bytes inside the program. This is where bytes get their meaning: which of them lead a
// double-byte character, and which Unicode character they stand for at the edge of the program.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class CodePage { Dos437, ShiftJis932, Western1252 };

// Whether the display font of the last created text view has the Shift JIS character set.
extern bool g_isShiftJisFont;
// Setting "EnableCharSetCheck": lead bytes count only while `g_isShiftJisFont` holds.
extern int g_enableCharSetCheck;

// The lead bytes of code page 932, whatever the display font.
constexpr bool IsLeadByte932(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

inline bool LeadBytesInForce() {
    return g_isShiftJisFont || g_enableCharSetCheck == 0;
}

// The editor's one test of lead bytes in its own text.
inline bool IsShiftJisLeadByte(char c) {
    return IsLeadByte932(c) && LeadBytesInForce();
}

inline CodePage ActiveCodePage() {
    return LeadBytesInForce() ? CodePage::ShiftJis932 : CodePage::Western1252;
}

// One character of a code page: a single byte, or a lead byte times 256 plus its trail byte.
using CharCode = std::uint16_t;

constexpr CharCode PairCode(char lead, char trail) {
    return static_cast<CharCode>(static_cast<unsigned char>(lead) << 8 |
                                 static_cast<unsigned char>(trail));
}

void AppendCharCode(std::string& bytes, CharCode code);

inline constexpr char16_t kReplacementChar = 0xFFFD;

// `kReplacementChar` for a code that the page does not define.
char16_t DecodeChar(CharCode code, CodePage page);
std::optional<CharCode> EncodeChar(char32_t character, CodePage page);

std::u16string Decode(std::string_view bytes, CodePage page = ActiveCodePage());
// A character that the page lacks becomes "?".
std::string Encode(std::u16string_view text, CodePage page = ActiveCodePage());
std::string EncodeUtf8(std::string_view utf8, CodePage page = ActiveCodePage());
// A built-in text in code page 932, as `EncodeUtf8` gives it, without the table of the code page,
// which takes a while to build: for the few texts that the settings hold before the program starts.
std::string EncodeBuiltInText(std::string_view utf8);
// Only the shortest form of each character, no surrogate, nothing beyond U+10FFFF.
bool IsWellFormedUtf8(std::string_view bytes);
std::string DecodeToUtf8(std::string_view bytes, CodePage page = ActiveCodePage());

// The longest start of `bytes` that has at most `limit` bytes and splits no pair of `page`.
std::string_view CutAtCharacter(std::string_view bytes, std::size_t limit,
                                CodePage page = ActiveCodePage());
