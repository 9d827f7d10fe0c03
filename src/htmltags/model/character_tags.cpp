/*
 * Carries the character settings of the tag builder to the dialog's values and back, and turns
 * them into nested tags. GetCharacter fills the dialog, SetCharacter takes its result, and
 * BuildTags writes only what differs from the defaults.
 */
#include "htmltags/model/character_tags.h"

namespace {

// An index, not a distance: with 7 as normal, 5 stands for +2 steps.
constexpr int kSampleLineSpacing = 5;

}  // namespace

// Turning one on turns the other off. Turning one off leaves the other alone unless it was mixed,
// which then becomes off. A mixed state goes over to both.
Tristate OtherScriptAfterClick(Tristate clicked, Tristate other) {
    if (clicked == Tristate::Mixed) return Tristate::Mixed;
    return clicked == Tristate::On || other == Tristate::Mixed ? Tristate::Off : other;
}

CharacterValues CCharTagBuilder::GetCharacter() const {
    return {.points = points,
            .bold = ToTristate(bold),
            .italic = ToTristate(italic),
            .superscript = ToTristate(superscript),
            .subscript = ToTristate(subscript),
            .color = color,
            .colorState = color == 0 ? ColorState::Default : ColorState::Chosen,
            .style = {.charSpacing = kNormalSpacing, .lineSpacing = kSampleLineSpacing}};
}

// Only On counts as set; Off and Mixed both become false.
void CCharTagBuilder::SetCharacter(const CharacterValues& values) {
    superscript = values.superscript == Tristate::On;
    subscript = values.subscript == Tristate::On;
    points = values.points;
    bold = values.bold == Tristate::On;
    italic = values.italic == Tristate::On;
    color = values.StoredColor();
}

TagPair CCharTagBuilder::BuildTags() const {
    TagPair tags;
    // Opening tags are appended and closing tags put in front, so superscript with bold gives
    // <SUP><B> and </B></SUP>.
    const auto nest = [&tags](const Tag& tag) {
        const TagPair inner = tag.Pair();
        tags.open += inner.open;
        tags.close.insert(0, inner.close);
    };
    if (superscript) nest(Tag("SUP"));
    if (subscript) nest(Tag("SUB"));
    if (bold) nest(Tag("B"));
    if (italic) nest(Tag("I"));

    const int size = PointsToHtmlSize(points);
    // 11 points is size 3, the default, so without a colour no FONT tag is written. 18 points
    // gives SIZE=6.
    if (size != kDefaultHtmlSize || color != 0) {
        Tag font("FONT");
        if (size != kDefaultHtmlSize) font.Number("SIZE", size);
        if (color != 0) font.Color("COLOR", color);
        nest(font);
    }
    return tags;
}
