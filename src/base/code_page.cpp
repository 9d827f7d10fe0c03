#include "base/code_page.h"

#include <iconv.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "base/language.h"

bool g_isShiftJisFont = !g_englishMode;
int g_enableCharSetCheck = 1;

namespace {

constexpr std::size_t kCodeCount = 0x10000;

class Converter {
public:
    Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {}
    ~Converter() {
        if (IsOpen()) iconv_close(handle_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool IsOpen() const { return reinterpret_cast<std::intptr_t>(handle_) != -1; }

    // The one character in `input` in the target encoding; empty when it has no form there.
    std::string Convert(std::string input) {
        std::array<char, 8> output{};
        char* in = input.data();
        char* out = output.data();
        std::size_t inLeft = input.size();
        std::size_t outLeft = output.size();
        if (!IsOpen() || iconv(handle_, &in, &inLeft, &out, &outLeft) != 0) return {};
        return {output.data(), out};
    }

    // As much of `input` as converts in one go; false when it stopped at what has no form there.
    bool ConvertRun(char*& in, std::size_t& inLeft, char*& out, std::size_t& outLeft) {
        return iconv(handle_, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1);
    }

private:
    iconv_t handle_;
};

struct Table {
    std::vector<char16_t> toUnicode = std::vector<char16_t>(kCodeCount, kReplacementChar);
    std::vector<CharCode> fromUnicode = std::vector<CharCode>(kCodeCount, 0);  // 0: no form
};

// What one UTF-16 unit holds.
bool IsBmpCharacter(wchar_t wide) {
    return wide >= 0 && wide < static_cast<wchar_t>(kCodeCount) && (wide < 0xD800 || wide > 0xDFFF);
}

constexpr int kFirstTrail = 0x40;
constexpr int kLastTrail = 0xFC;
constexpr int kTrailCount = kLastTrail - kFirstTrail + 1;

// The characters of the codes that a lead byte begins, kReplacementChar where it has none, or
// nothing when they do not come out one character for each code. A call of the C library for
// the whole run costs as little as one for a single code.
std::optional<std::array<char16_t, kTrailCount>> DecodeRun(Converter& toWide, int lead) {
    std::array<char, 2 * kTrailCount> codes{};
    for (int trail = kFirstTrail; trail <= kLastTrail; ++trail) {
        codes[2 * (trail - kFirstTrail)] = static_cast<char>(lead);
        codes[2 * (trail - kFirstTrail) + 1] = static_cast<char>(trail);
    }
    std::array<char16_t, kTrailCount> characters{};
    characters.fill(kReplacementChar);
    std::array<wchar_t, kTrailCount> wide{};
    char* in = codes.data();
    std::size_t inLeft = codes.size();
    while (inLeft > 0) {
        const auto done = static_cast<std::size_t>(in - codes.data()) / 2;
        char* out = reinterpret_cast<char*>(&wide[done]);
        std::size_t outLeft = (kTrailCount - done) * sizeof(wchar_t);
        char* const from = in;
        const bool whole = toWide.ConvertRun(in, inLeft, out, outLeft);
        const auto bytes = static_cast<std::size_t>(in - from);
        if (bytes % 2 != 0 ||
            reinterpret_cast<char*>(&wide[done]) + bytes / 2 * sizeof(wchar_t) != out) {
            return std::nullopt;
        }
        for (std::size_t i = done; i < done + bytes / 2; ++i) {
            if (IsBmpCharacter(wide[i])) characters[i] = static_cast<char16_t>(wide[i]);
        }
        if (whole) break;
        in += 2;  // a code without a character
        inLeft -= 2;
    }
    return characters;
}

Table BuildTable(const char* charset, bool hasPairs) {
    Table table;
    Converter toWide("WCHAR_T", charset);
    Converter fromWide(charset, "WCHAR_T");
    const auto add = [&](CharCode code, char16_t character) {
        table.toUnicode[code] = character;
        CharCode& known = table.fromUnicode[character];
        if (known == 0) {
            known = code;
            return;
        }
        // Several codes may show one character; the C library knows the one to write.
        std::string bytes;
        AppendCharCode(bytes, code);
        const auto wide = static_cast<wchar_t>(character);
        if (fromWide.Convert(std::string(reinterpret_cast<const char*>(&wide), sizeof wide)) ==
            bytes) {
            known = code;
        }
    };
    const auto addOne = [&](CharCode code) {
        std::string bytes;
        AppendCharCode(bytes, code);
        const std::string unit = toWide.Convert(bytes);
        wchar_t wide = 0;
        if (unit.size() != sizeof wide) return;
        std::memcpy(&wide, unit.data(), sizeof wide);
        if (IsBmpCharacter(wide)) add(code, static_cast<char16_t>(wide));
    };
    for (int first = 0; first < 0x100; ++first) {
        if (!hasPairs || !IsLeadByte932(static_cast<char>(first))) {
            addOne(static_cast<CharCode>(first));
            continue;
        }
        const auto run = toWide.IsOpen() ? DecodeRun(toWide, first) : std::nullopt;
        for (int trail = kFirstTrail; trail <= kLastTrail; ++trail) {
            const auto code = static_cast<CharCode>(first << 8 | trail);
            if (!run) {
                addOne(code);
            } else if (const char16_t character = (*run)[trail - kFirstTrail];
                       character != kReplacementChar) {
                add(code, character);
            }
        }
    }
    return table;
}

Table BuildShiftJisTable() {
    Table table = BuildTable("CP932", true);
    // Input methods and other programs give these characters their JIS mapping.
    constexpr std::pair<char16_t, CharCode> kAliases[] = {
        {u'¢', 0x8191}, {u'£', 0x8192}, {u'¥', 0x5C},   {u'¬', 0x81CA}, {u'—', 0x815C},
        {u'‖', 0x8161}, {u'‾', 0x7E},   {u'−', 0x817C}, {u'〜', 0x8160}};
    for (const auto& [character, code] : kAliases) table.fromUnicode[character] = code;
    return table;
}

Table BuildWesternTable() {
    Table table = BuildTable("CP1252", false);
    // The five unassigned bytes stand for the control characters of the same number, so that any
    // bytes come back unchanged from a dialog field.
    for (CharCode code = 0x80; code < 0xA0; ++code) {
        if (table.toUnicode[code] != kReplacementChar) continue;
        table.toUnicode[code] = code;
        table.fromUnicode[code] = code;
    }
    return table;
}

const Table& TableOf(CodePage page) {
    if (page == CodePage::ShiftJis932) {
        static const Table table = BuildShiftJisTable();
        return table;
    }
    if (page == CodePage::Western1252) {
        static const Table table = BuildWesternTable();
        return table;
    }
    static const Table table = BuildTable("CP437", false);
    return table;
}

void AppendEncoded(std::string& bytes, char32_t character, CodePage page) {
    AppendCharCode(bytes, EncodeChar(character, page).value_or('?'));
}

}  // namespace

void AppendCharCode(std::string& bytes, CharCode code) {
    if (code > 0xFF) bytes += static_cast<char>(code >> 8);
    bytes += static_cast<char>(code);
}

char16_t DecodeChar(CharCode code, CodePage page) {
    return code < 0x80 ? code : TableOf(page).toUnicode[code];
}

std::optional<CharCode> EncodeChar(char32_t character, CodePage page) {
    if (character < 0x80) return static_cast<CharCode>(character);
    if (character >= kCodeCount) return std::nullopt;
    const CharCode code = TableOf(page).fromUnicode[character];
    return code != 0 ? std::optional(code) : std::nullopt;
}

std::u16string Decode(std::string_view bytes, CodePage page) {
    std::u16string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        CharCode code = static_cast<unsigned char>(bytes[i]);
        if (page == CodePage::ShiftJis932 && IsLeadByte932(bytes[i]) && i + 1 < bytes.size()) {
            code = PairCode(bytes[i], bytes[i + 1]);
            ++i;
        }
        text += DecodeChar(code, page);
    }
    return text;
}

std::string Encode(std::u16string_view text, CodePage page) {
    std::string bytes;
    bytes.reserve(text.size());
    for (const char16_t unit : text) {
        const bool secondOfSurrogatePair = unit >= 0xDC00 && unit <= 0xDFFF;
        if (!secondOfSurrogatePair) AppendEncoded(bytes, unit, page);
    }
    return bytes;
}

std::string EncodeUtf8(std::string_view utf8, CodePage page) {
    std::string bytes;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto first = static_cast<unsigned char>(utf8[i++]);
        int missing = first >= 0xF0 ? 3 : first >= 0xE0 ? 2 : first >= 0xC0 ? 1 : 0;
        const bool stray = missing == 0 && first >= 0x80;
        char32_t character = missing == 0 ? first : first & (0x3F >> missing);
        for (; missing > 0 && i < utf8.size() && (utf8[i] & 0xC0) == 0x80; --missing) {
            character = character << 6 | (utf8[i++] & 0x3F);
        }
        AppendEncoded(bytes, stray || missing > 0 ? U'?' : character, page);
    }
    return bytes;
}

std::string EncodeBuiltInText(std::string_view utf8) {
    // Where each character has a single code, the C library writes what the table holds.
    Converter encoder("CP932", "UTF-8");
    std::string input(utf8);
    std::string output(input.size(), '\0');  // no character takes more bytes than in UTF-8
    char* in = input.data();
    char* out = output.data();
    std::size_t inLeft = input.size();
    std::size_t outLeft = output.size();
    if (!encoder.IsOpen() || !encoder.ConvertRun(in, inLeft, out, outLeft) || inLeft != 0) {
        return EncodeUtf8(utf8, CodePage::ShiftJis932);
    }
    output.resize(output.size() - outLeft);
    return output;
}

bool IsWellFormedUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const auto first = static_cast<unsigned char>(bytes[i++]);
        if (first < 0x80) continue;
        // The range of the second byte narrows where a shorter form or a surrogate would begin.
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        int missing = 0;
        if (first >= 0xC2 && first <= 0xDF) {
            missing = 1;
        } else if (first >= 0xE0 && first <= 0xEF) {
            missing = 2;
            if (first == 0xE0) low = 0xA0;
            if (first == 0xED) high = 0x9F;
        } else if (first >= 0xF0 && first <= 0xF4) {
            missing = 3;
            if (first == 0xF0) low = 0x90;
            if (first == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        for (; missing > 0; --missing, low = 0x80, high = 0xBF) {
            if (i == bytes.size()) return false;
            const auto next = static_cast<unsigned char>(bytes[i++]);
            if (next < low || next > high) return false;
        }
    }
    return true;
}

std::string DecodeToUtf8(std::string_view bytes, CodePage page) {
    std::string utf8;
    for (const char16_t unit : Decode(bytes, page)) {
        if (unit < 0x80) {
            utf8 += static_cast<char>(unit);
            continue;
        }
        if (unit < 0x800) {
            utf8 += static_cast<char>(0xC0 | unit >> 6);
        } else {
            utf8 += static_cast<char>(0xE0 | unit >> 12);
            utf8 += static_cast<char>(0x80 | (unit >> 6 & 0x3F));
        }
        utf8 += static_cast<char>(0x80 | (unit & 0x3F));
    }
    return utf8;
}

std::string_view CutAtCharacter(std::string_view bytes, std::size_t limit, CodePage page) {
    if (bytes.size() <= limit) return bytes;
    const bool pairs = page == CodePage::ShiftJis932;
    // Up to the first byte from 0x80 on, each byte is a character.
    std::size_t end = 0;
    for (std::uint64_t word = 0; end + sizeof word <= limit; end += sizeof word) {
        std::memcpy(&word, bytes.data() + end, sizeof word);
        if ((word & 0x8080'8080'8080'8080) != 0) break;
    }
    while (true) {
        const std::size_t next = end + (pairs && IsLeadByte932(bytes[end]) ? 2 : 1);
        if (next > limit) return bytes.substr(0, end);
        end = next;
    }
}
