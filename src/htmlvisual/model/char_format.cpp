/*
 * Translates between the attributes of characters and the values of a dialog. A mixed value means
 * that the units differ when describing, and that each unit keeps its own when applying, so values
 * that pass through unchanged do not level out differences. Both directions step by whole units,
 * so the trail entries, whose font slot is only a marker, are neither read nor changed.
 */
#include "htmlvisual/model/char_format.h"

#include <optional>

namespace {

// The bits of the vertical byte that place a character.
constexpr std::uint8_t kPlacementBits = 0x37;

// A value that all the units met so far have.
template <class Value>
class Agreed {
public:
    // Comparing with the last value is enough, because mixed_ is never cleared: 10, 12, 12 is
    // mixed from the second value on.
    void Meet(Value value) {
        mixed_ = mixed_ || (value_ && *value_ != value);
        value_ = value;
    }
    bool IsMixed() const { return mixed_; }
    // If no unit was met, the result is the zero value, not mixed. This happens to the underline
    // when the units are all line ends.
    Value Or(Value mixed) const { return mixed_ ? mixed : value_.value_or(Value{}); }

private:
    std::optional<Value> value_;
    bool mixed_ = false;
};

// Style and colour change independently within the byte. Style 2 with colour 5 is 2 * 32 + 5 = 69,
// and a new colour 3 alone makes it 67. With style 0 the byte becomes 0, so a colour without a
// style is not kept.
void ApplyDecoration(int style, int colorIndex, std::uint8_t& packed) {
    Decoration decoration = Decoration::Unpack(packed);
    if (style != kMixedValue) decoration.style = style;
    if (colorIndex != kMixedValue) decoration.colorIndex = colorIndex;
    packed = decoration.Pack();
}

// One mixed value is enough to leave the unit alone. Otherwise the old placement and steps are
// cleared first, or their bits would blend with the new ones. If both are on, superscript wins.
void ApplyPlacement(const CharacterValues& values, CharAttributes& unit) {
    if (values.superscript == Tristate::Mixed || values.subscript == Tristate::Mixed) return;
    unit.vertical &= ~kPlacementBits;
    if (values.superscript == Tristate::On) {
        unit.vertical |= CharAttributes::kSuperscript;
    } else if (values.subscript == Tristate::On) {
        unit.vertical |= CharAttributes::kSubscript;
    }
}

// Works on a copy, so the font in the table, which other characters may share, stays as it is. A
// mixed bold keeps the exact weight.
LogFont WithStyle(LogFont font, const CharacterValues& values) {
    if (values.points != kMixedValue) font.height = values.points;
    if (values.bold != Tristate::Mixed) {
        font.weight = values.bold == Tristate::On ? kBoldWeight : kNormalWeight;
    }
    if (values.italic != Tristate::Mixed) font.italic = values.italic == Tristate::On ? 1 : 0;
    return font;
}

}  // namespace

CharacterValues DescribeFormat(const CHtwTextBuffer& units, const HtwFontTable& fonts,
                               ColorRef textColor) {
    Agreed<int> points, vertical, charSpacing, lineSpacing;
    Agreed<int> underline, underlineColor, shading, shadingColor;
    Agreed<Tristate> bold, italic;
    Agreed<ColorRef> color;
    for (Offset pos = 0; pos < units.Length(); pos = units.NextCharPos(pos)) {
        const CharAttributes& unit = units.AttributesAt(pos);
        const LogFont& font = fonts.Font(unit.font);
        points.Meet(font.height);
        // Any weight other than the normal one is shown as bold.
        bold.Meet(ToTristate(font.weight != kNormalWeight));
        italic.Meet(ToTristate(font.italic != 0));
        color.Meet(unit.color);
        vertical.Meet(unit.vertical & kPlacementBits);
        // The dialog's scale runs against the steps: more steps give a smaller value. ApplyFormat
        // turns it back with the same subtraction.
        charSpacing.Meet(kNormalSpacing - unit.LetterSteps());
        lineSpacing.Meet(kNormalSpacing - unit.LineSteps());
        shading.Meet(Decoration::Unpack(unit.shading).style);
        shadingColor.Meet(Decoration::Unpack(unit.shading).colorIndex);
        // The mark of a CR is its kind of break; read as an underline, BreakKind::Source would be
        // style 0 with colour 1.
        if (units.IsBreak(pos)) continue;
        underline.Meet(Decoration::Unpack(unit.mark).style);
        underlineColor.Meet(Decoration::Unpack(unit.mark).colorIndex);
    }

    const CharAttributes& first = units.AttributesAt(0);
    // The steps are part of the comparison, so superscripts of different heights are mixed. If all
    // agree, the first unit speaks for the rest.
    const auto isPlaced = [&](Placement placement) {
        return vertical.IsMixed() ? Tristate::Mixed : ToTristate(first.GetPlacement() == placement);
    };
    // Mixed colours also give 0 here, so the dialog gets the page's text colour to show, and
    // colorState tells the two cases apart.
    const ColorRef ownColor = color.Or(0);
    // The face is taken from the first unit even if the fonts differ. ApplyFormat does not write
    // it back.
    return {.points = points.Or(kMixedValue),
            .bold = bold.Or(Tristate::Mixed),
            .italic = italic.Or(Tristate::Mixed),
            .superscript = isPlaced(Placement::Superscript),
            .subscript = isPlaced(Placement::Subscript),
            .color = ownColor == 0 ? textColor : ownColor & ~kExplicitBlack,
            .colorState = color.IsMixed() ? ColorState::Mixed
                          : ownColor == 0 ? ColorState::Default
                                          : ColorState::Chosen,
            .defaultColor = textColor,
            .style = {.face = fonts.Font(first.font),
                      .charSpacing = charSpacing.Or(kMixedValue),
                      .lineSpacing = lineSpacing.Or(kMixedValue),
                      .underlineKind = underline.Or(kMixedValue),
                      .underlineColor = underlineColor.Or(kMixedValue),
                      .hatchKind = shading.Or(kMixedValue),
                      .hatchColor = shadingColor.Or(kMixedValue)}};
}

bool ApplyFormat(const CharacterValues& values, CHtwTextBuffer& units, HtwFontTable& fonts) {
    const SampleStyle& style = values.style;
    bool allFonts = true;
    for (Offset pos = 0; pos < units.Length(); pos = units.NextCharPos(pos)) {
        CharAttributes& unit = units.AttributesAt(pos);
        if (style.charSpacing != kMixedValue)
            unit.SetLetterSteps(kNormalSpacing - style.charSpacing);
        if (style.lineSpacing != kMixedValue) unit.SetLineSteps(kNormalSpacing - style.lineSpacing);
        ApplyPlacement(values, unit);
        // The mark of a line end is its kind.
        if (!units.IsBreak(pos))
            ApplyDecoration(style.underlineKind, style.underlineColor, unit.mark);
        ApplyDecoration(style.hatchKind, style.hatchColor, unit.shading);

        // Without a free slot the unit keeps its font but still gets the other attributes, and the
        // loop goes on to the remaining units.
        const auto slot = fonts.AddFont(WithStyle(fonts.Font(unit.font), values));
        unit.font = slot.value_or(unit.font);
        allFonts = allFonts && slot;

        if (values.colorState != ColorState::Mixed) unit.color = values.StoredColor();
    }
    return allFonts;
}
