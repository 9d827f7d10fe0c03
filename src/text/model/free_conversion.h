// The rules of Free Conversion, as the data file and recorded operations keep them.
#pragma once

#include <array>
#include <span>
#include <string>
#include <variant>
#include <vector>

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
    const char* name;  // UTF-8; it is typed as well as shown, so both languages have the same
};

// In the order of the dialog's list.
inline constexpr std::array<ConversionClassName, 15> kConversionClassNames = {{
    {ConversionClass::HalfSymbol, "＜半角英記号＞"},
    {ConversionClass::HalfDigit, "＜半角数字＞"},
    {ConversionClass::HalfUpper, "＜半角英大文字＞"},
    {ConversionClass::HalfLower, "＜半角英小文字＞"},
    {ConversionClass::HalfKanaMark, "＜半角カナ記号＞"},
    {ConversionClass::HalfKatakana, "＜半角カタカナ＞"},
    {ConversionClass::HalfSpace, "＜半角空白＞"},
    {ConversionClass::FullSymbol, "＜全角英記号＞"},
    {ConversionClass::FullDigit, "＜全角数字＞"},
    {ConversionClass::FullUpper, "＜全角英大文字＞"},
    {ConversionClass::FullLower, "＜全角英小文字＞"},
    {ConversionClass::FullKanaMark, "＜全角カナ記号＞"},
    {ConversionClass::FullKatakana, "＜全角カタカナ＞"},
    {ConversionClass::FullHiragana, "＜全角ひらがな＞"},
    {ConversionClass::FullSpace, "＜全角空白＞"},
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
