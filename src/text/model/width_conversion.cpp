/*
 * Translates characters between full and half width through tables built from lists of characters,
 * encoded in code page 932 on first use. A character's place in its list gives its single byte,
 * and one pass fills both directions. Voiced kana need two single bytes, so they have two parallel
 * lists that are searched one entry at a time.
 */
#include "text/model/width_conversion.h"

#include <array>
#include <string>

namespace {

// In the order of the bytes 0x20..0x7E and 0xA1..0xDF.
constexpr std::u16string_view kFullWidthAscii =
    u"　！”＃＄％＆’（）＊＋，－．／０１２３４５６７８９：；＜＝＞？"
    u"＠ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ［￥］＾＿"
    u"｀ａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗｘｙｚ｛｜｝￣";
constexpr std::u16string_view kFullWidthKana =
    u"。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソ"
    u"タチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン゛゜";
static_assert(kFullWidthAscii.size() == 95 && kFullWidthKana.size() == 63);

constexpr std::u16string_view kFullWidthVoiced =
    u"ガギグゲゴザジズゼゾダヂヅデドバビブベボヴパピプペポ";
constexpr std::u16string_view kHalfWidthVoiced =
    u"ｶﾞｷﾞｸﾞｹﾞｺﾞｻﾞｼﾞｽﾞｾﾞｿﾞﾀﾞﾁﾞﾂﾞﾃﾞﾄﾞﾊﾞﾋﾞﾌﾞﾍﾞﾎﾞｳﾞﾊﾟﾋﾟﾌﾟﾍﾟﾎﾟ";
static_assert(kHalfWidthVoiced.size() == 2 * kFullWidthVoiced.size());

// Every pair with a half-width form lies in these.
constexpr CharCode kFirstMappedPair = 0x8140;
constexpr CharCode kLastMappedPair = 0x8396;

// A zero stands for no counterpart.
struct WidthTable {
    std::array<CharCode, 256> full{};
    std::array<char, kLastMappedPair - kFirstMappedPair + 1> half{};

    WidthTable() {
        Add(0x20, kFullWidthAscii);
        Add(0xA1, kFullWidthKana);
    }

    void Add(std::size_t single, std::u16string_view characters) {
        for (const char16_t character : characters) {
            if (const std::optional<CharCode> pair = EncodeChar(character, CodePage::ShiftJis932)) {
                // The letter at index 33 belongs to the byte 0x41 and has the pair 0x8260, so
                // `half` holds 0x41 at 0x120.
                full[single] = *pair;
                half.at(*pair - kFirstMappedPair) = static_cast<char>(single);
            }
            // Moves on even when a character could not be encoded, so the later ones keep their
            // bytes.
            ++single;
        }
    }
};

const WidthTable& Widths() {
    static const WidthTable table;
    return table;
}

// Two bytes for each kana in either list.
struct VoicedTable {
    std::string full = Encode(kFullWidthVoiced, CodePage::ShiftJis932);
    std::string half = Encode(kHalfWidthVoiced, CodePage::ShiftJis932);
};

const VoicedTable& Voiced() {
    static const VoicedTable table;
    return table;
}

std::optional<CharCode> LookUp(CharCode code, std::string_view from, std::string_view to) {
    // Steps by whole entries, or the second byte of one and the first of the next could pass for a
    // code. The pair 0x834B gives 0xB6DE.
    for (std::size_t i = 0; i + 1 < std::min(from.size(), to.size()); i += 2) {
        if (PairCode(from[i], from[i + 1]) == code) return PairCode(to[i], to[i + 1]);
    }
    return std::nullopt;
}

}  // namespace

std::optional<CharCode> FullWidthOf(char single) {
    // A `char` may be signed, and a kana byte would then be a negative index.
    const CharCode pair = Widths().full[static_cast<unsigned char>(single)];
    return pair != 0 ? std::optional(pair) : std::nullopt;
}

std::optional<char> HalfWidthOf(CharCode pair) {
    if (pair < kFirstMappedPair || pair > kLastMappedPair) return std::nullopt;
    const char single = Widths().half[pair - kFirstMappedPair];
    // Zero can mean "none" because the listed single bytes start at 0x20.
    return single != '\0' ? std::optional(single) : std::nullopt;
}

std::optional<HalfWidthVoicedKana> FullToHalfVoicedKana(CharCode pair) {
    const std::optional<CharCode> bytes = LookUp(pair, Voiced().full, Voiced().half);
    if (!bytes) return std::nullopt;
    return HalfWidthVoicedKana{static_cast<char>(*bytes >> 8), static_cast<char>(*bytes)};
}

std::optional<CharCode> HalfToFullVoicedKana(char base, char mark) {
    // The listed bases are all half-width kana, so other bytes need no search.
    if (!IsHalfWidthKana(base)) return std::nullopt;
    return LookUp(PairCode(base, mark), Voiced().half, Voiced().full);
}
