#include "text/model/free_conversion.h"

#include "text/model/match_options.h"

CFreeConversion g_freeConversion;

namespace {

// The classes that convert into one another share a family, named after its first member.
ConversionClass FamilyOf(ConversionClass kind) {
    using enum ConversionClass;
    switch (kind) {
        case HalfSpace:
        case FullSpace:
            return HalfSpace;
        case HalfSymbol:
        case FullSymbol:
            return HalfSymbol;
        case HalfDigit:
        case FullDigit:
            return HalfDigit;
        case HalfUpper:
        case HalfLower:
        case FullUpper:
        case FullLower:
            return HalfUpper;
        case HalfKanaMark:
        case FullKanaMark:
            return HalfKanaMark;
        case HalfKatakana:
        case FullKatakana:
        case FullHiragana:
            return HalfKatakana;
        default:
            return None;
    }
}

RuleSide ReadSide(ByteReader& reader) {
    return {ConversionClass{reader.I32()}, std::string(reader.CString(kMaxFindLength))};
}

}  // namespace

bool IsAllowedPair(ConversionClass from, ConversionClass to) {
    if (from == to) return from == ConversionClass::Literal;
    return FamilyOf(from) != ConversionClass::None && FamilyOf(from) == FamilyOf(to);
}

std::variant<std::vector<ConversionRule>, RuleField> ReadRuleRows(
    std::span<const ConversionRule> rows) {
    std::vector<ConversionRule> rules;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const auto& [from, to] = rows[row];
        if (from == RuleSide{}) continue;
        const bool badFrom = from.text.size() > kMaxFindLength;
        if (badFrom || to.text.size() > kMaxFindLength || !IsAllowedPair(from.kind, to.kind)) {
            if (rules.empty()) break;
            return RuleField{row, badFrom ? RuleField::Side::From : RuleField::Side::To};
        }
        rules.push_back(rows[row]);
    }
    if (rules.empty()) return RuleField{};
    return rules;
}

void CFreeConversion::Save(ByteWriter& writer) const {
    writer.Count(rules.size()).I32(toNewDocument);
    for (const ConversionRule& rule : rules) {
        writer.I32(static_cast<int>(rule.from.kind)).CString(rule.from.text);
        writer.I32(static_cast<int>(rule.to.kind)).CString(rule.to.text);
    }
}

void CFreeConversion::Validate(ByteReader& reader, IntWidth width) const {
    CFreeConversion().Load(reader, width);
}

void CFreeConversion::Load(ByteReader& reader, IntWidth) {
    const std::uint32_t count = reader.U32();
    reader.Require(count <= kMaxConversionRules);
    toNewDocument = reader.I32() != 0;
    rules.clear();
    while (reader.Ok() && rules.size() < count)
        rules.push_back({ReadSide(reader), ReadSide(reader)});
}
