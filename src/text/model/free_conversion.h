// The rules of Free Conversion, as the data file and recorded operations keep them.
#pragma once

#include <array>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "base/language.h"
#include "shell/model/data_block.h"

inline constexpr std::size_t kMaxConversionRules = 10;

// The numbers are stored; a stored one may be any number.
enum class ConversionClass : int {
    None = -1,
    Literal = 1,
    HalfSpace = 11,
    HalfSymbol = 12,
    HalfDigit = 13,
    HalfUpper = 14,
    HalfLower = 15,
    HalfKanaMark = 16,
    HalfKatakana = 17,
    FullSpace = 21,
    FullSymbol = 22,
    FullDigit = 23,
    FullUpper = 24,
    FullLower = 25,
    FullKanaMark = 26,
    FullKatakana = 27,
    FullHiragana = 28,
};

struct ConversionClassName {
    ConversionClass kind;
    Phrase name;  // typed as well as shown
};

// In the order of the dialog's list.
inline constexpr std::array<ConversionClassName, 15> kConversionClassNames = {{
    {ConversionClass::HalfSymbol, {"<Half-Width Symbol>", "＜半角英記号＞"}},
    {ConversionClass::HalfDigit, {"<Half-Width Digit>", "＜半角数字＞"}},
    {ConversionClass::HalfUpper, {"<Half-Width Upper Case>", "＜半角英大文字＞"}},
    {ConversionClass::HalfLower, {"<Half-Width Lower Case>", "＜半角英小文字＞"}},
    {ConversionClass::HalfKanaMark, {"<Half-Width Kana Symbol>", "＜半角カナ記号＞"}},
    {ConversionClass::HalfKatakana, {"<Half-Width Katakana>", "＜半角カタカナ＞"}},
    {ConversionClass::HalfSpace, {"<Half-Width Space>", "＜半角空白＞"}},
    {ConversionClass::FullSymbol, {"<Full-Width Symbol>", "＜全角英記号＞"}},
    {ConversionClass::FullDigit, {"<Full-Width Digit>", "＜全角数字＞"}},
    {ConversionClass::FullUpper, {"<Full-Width Upper Case>", "＜全角英大文字＞"}},
    {ConversionClass::FullLower, {"<Full-Width Lower Case>", "＜全角英小文字＞"}},
    {ConversionClass::FullKanaMark, {"<Full-Width Kana Symbol>", "＜全角カナ記号＞"}},
    {ConversionClass::FullKatakana, {"<Full-Width Katakana>", "＜全角カタカナ＞"}},
    {ConversionClass::FullHiragana, {"<Full-Width Hiragana>", "＜全角ひらがな＞"}},
    {ConversionClass::FullSpace, {"<Full-Width Space>", "＜全角空白＞"}},
}};

// Whether a rule may turn the one into the other.
bool IsAllowedPair(ConversionClass from, ConversionClass to);

struct RuleSide {
    ConversionClass kind = ConversionClass::Literal;
    std::string text;  // of a literal

    bool operator==(const RuleSide&) const = default;
};

struct ConversionRule {
    RuleSide from;
    RuleSide to;

    bool operator==(const ConversionRule&) const = default;
};

// One edit of the dialog.
struct RuleField {
    enum class Side { From, To };

    std::size_t row = 0;
    Side side = Side::From;

    bool operator==(const RuleField&) const = default;
};

// The rules of the dialog's rows, without the rows whose From is empty; or else the edit to refuse.
std::variant<std::vector<ConversionRule>, RuleField> ReadRuleRows(
    std::span<const ConversionRule> rows);

class CFreeConversion : public DataBlock {
public:
    void Save(ByteWriter& writer) const override;
    void Validate(ByteReader& reader, IntWidth width) const override;
    void Load(ByteReader& reader, IntWidth width) override;

    std::vector<ConversionRule> rules;
    bool toNewDocument = true;
};

extern CFreeConversion g_freeConversion;
