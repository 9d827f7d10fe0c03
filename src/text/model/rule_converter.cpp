/*
 * Rewrites a text by a list of rules, each of which replaces either a literal string or a class of
 * characters. `ConvertByRules` goes through the source once; at each position `MatchRule` picks a
 * rule and `ConvertNext` appends the result and tells how far to move on. Class conversions go
 * through the full-width form, so one set of steps serves sources of either width. Output is never
 * matched again.
 */
#include "text/model/rule_converter.h"

#include <algorithm>

#include "base/ascii.h"
#include "text/model/search_span.h"
#include "text/model/width_conversion.h"

namespace {

using enum ConversionClass;

// Each full-width class but the hiragana has the number of its half-width class plus this.
constexpr int kFullWidthOffset = 10;

bool IsHalfWidthClass(ConversionClass kind) {
    // Relies on the order of the enumerators: the half-width classes must all come before
    // `FullSpace`.
    return kind < FullSpace;
}

ConversionClass ClassifySingle(char c) {
    if (c == ' ') return HalfSpace;
    if (IsAsciiDigit(c)) return HalfDigit;
    if (IsAsciiUpper(c)) return HalfUpper;
    if (IsAsciiLower(c)) return HalfLower;
    if (IsAsciiGraph(c)) return c == '`' ? None : HalfSymbol;
    if (!IsHalfWidthKana(c)) return None;
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0xA6 && byte <= 0xDD ? HalfKatakana : HalfKanaMark;
}

ConversionClass ClassifyChar(SpanChar character) {
    const CharCode code = character.code;
    if (character.size == 1) return ClassifySingle(static_cast<char>(code));
    if (code >= 0x829F && code <= 0x82F1) return FullHiragana;
    if (code >= 0x8340 && code <= 0x8394) return FullKatakana;
    // A full-width character takes the class of its half-width form; the '\0' for one without such
    // a form ends up as `None`.
    const ConversionClass half = ClassifySingle(HalfWidthOf(code).value_or('\0'));
    // The long vowel mark has a half-width form, but stands among the symbols and in no class.
    if (half == None || half == HalfKatakana) return None;
    return ConversionClass{static_cast<int>(half) + kFullWidthOffset};
}

// One character in its full-width form, which every class has, and the bytes that it took.
SpanChar TakeAsFullWidth(const SearchSpan& source, Offset pos) {
    const SpanChar character = source.CharAt(pos);
    if (character.size == 2) return character;
    // A half-width kana and the voicing mark after it become one full-width character, so the size
    // of 2 here counts two source characters.
    if (const auto voiced = HalfToFullVoicedKana(source.At(pos), source.At(pos + 1))) {
        return {*voiced, 2};
    }
    return {FullWidthOf(source.At(pos)).value_or(character.code), 1};
}

CharCode WithCaseOf(ConversionClass to, CharCode fullWidthLetter) {
    constexpr int kLowerAboveUpper = 0x21;
    const CharCode lower = FoldCase(fullWidthLetter);
    // Folding first makes the starting case irrelevant. Full-width "a" is 0x8281, and 0x21 less
    // gives 0x8260, the full-width "A".
    return to == HalfUpper || to == FullUpper ? static_cast<CharCode>(lower - kLowerAboveUpper)
                                              : lower;
}

// Nothing when the character has no counterpart in that class.
std::optional<CharCode> ConvertChar(CharCode fullWidth, ConversionClass to) {
    if (to == FullHiragana) return HiraganaOf(fullWidth);
    const bool isLetter = to == HalfUpper || to == HalfLower || to == FullUpper || to == FullLower;
    const CharCode code = isLetter ? WithCaseOf(to, fullWidth) : KatakanaOf(fullWidth);
    if (!IsHalfWidthClass(to)) return code;
    // Tried first because a voiced kana needs two half-width characters, the base and its mark.
    if (const auto voiced = FullToHalfVoicedKana(code)) return PairCode(voiced->base, voiced->mark);
    if (const auto single = HalfWidthOf(code)) return static_cast<unsigned char>(*single);
    return std::nullopt;
}

const ConversionRule* MatchRule(const SearchSpan& source, Offset pos,
                                std::span<const ConversionRule> rules) {
    const std::string_view rest = source.Part({pos, source.Length()});
    const ConversionClass kind = ClassifyChar(source.CharAt(pos));
    // The first rule that fits wins, so the order of the list is the priority. An empty literal is
    // passed over: it would match everywhere and use no bytes, and the loop in `ConvertByRules`
    // would never move on.
    const auto rule = std::ranges::find_if(rules, [&](const ConversionRule& candidate) {
        const RuleSide& from = candidate.from;
        if (from.kind == Literal) return !from.text.empty() && rest.starts_with(from.text);
        return kind != None && from.kind == kind;
    });
    return rule != rules.end() ? &*rule : nullptr;
}

// Returns how many bytes of the source it used.
int ConvertNext(const SearchSpan& source, Offset pos, const ConversionRule* rule,
                std::string& output) {
    if (rule != nullptr && rule->from.kind == Literal) {
        output += rule->to.text;
        return static_cast<int>(rule->from.text.size());
    }
    // A stored rule may name any two classes.
    if (rule != nullptr && IsAllowedPair(rule->from.kind, rule->to.kind)) {
        const SpanChar taken = TakeAsFullWidth(source, pos);
        if (const std::optional<CharCode> converted = ConvertChar(taken.code, rule->to.kind)) {
            AppendCharCode(output, *converted);
            return taken.size;
        }
    }
    // Also reached when the conversion found no counterpart. Then just one source character is
    // copied, even if two had been joined above, and the mark gets its own turn.
    const SpanChar unchanged = source.CharAt(pos);
    AppendCharCode(output, unchanged.code);
    return unchanged.size;
}

}  // namespace

RuleOutput ConvertByRules(std::string_view source, std::span<const ConversionRule> rules) {
    const SearchSpan span{source};
    RuleOutput output;
    Offset pos = 0;
    // The limit is checked before each step, so the last piece may go past it. `complete` depends
    // only on whether the source was used up.
    while (pos < span.Length() && output.text.size() < kMaxConversionOutput) {
        pos += ConvertNext(span, pos, MatchRule(span, pos, rules), output.text);
    }
    output.complete = pos == span.Length();
    return output;
}
