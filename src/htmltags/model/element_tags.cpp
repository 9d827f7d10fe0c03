/*
 * Builds the tags for links, images, anchors, headlines and form fields from the values that the
 * dialogs leave in the builder. Elements that enclose the selection come back as a pair, while IMG
 * and INPUT have no end tag and leave the closing text empty. Optional attributes are added only
 * when their value is set.
 */
#include "htmltags/model/element_tags.h"

namespace {

Tag InputTag(std::string_view type) {
    return Tag("INPUT").Quoted("TYPE", type);
}

}  // namespace

TagPair CHtmlTagBuilder::BuildLinkTags() const {
    return Tag("A").Quoted("HREF", linkTarget).Pair();
}

// The alignment list starts at position 1: position 0 writes no ALIGN, and position 4, text on the
// left, picks "right".
TagPair CHtmlTagBuilder::BuildImageTag() const {
    Tag tag = Tag("IMG").Quoted("SRC", image.source);
    if (!image.altText.empty()) tag.Quoted("ALT", image.altText);
    // Text on the left means an image on the right.
    tag.Choice("ALIGN", {"top", "center", "bottom", "right", "left"}, image.textPosition);
    // Width and height have flags of their own, so a size of 0 can still be written, unlike a
    // spacing of 0.
    if (image.hasWidth) tag.Number("WIDTH", image.width);
    if (image.hasHeight) tag.Number("HEIGHT", image.height);
    if (image.horizontalSpace != 0) tag.Number("HSPACE", image.horizontalSpace);
    if (image.verticalSpace != 0) tag.Number("VSPACE", image.verticalSpace);
    if (image.frame) tag.Number("BORDER", 1);
    return tag.Alone();
}

TagPair CHtmlTagBuilder::BuildAnchorTags() const {
    return Tag("A").Quoted("NAME", anchorName).Pair();
}

TagPair CHtmlTagBuilder::BuildHeadlineTags() const {
    // The level counts from 0, so 0 gives H1 and 5 gives H6.
    return Tag("H" + std::to_string(headlineLevel + 1)).Pair();
}

TagPair CHtmlTagBuilder::BuildFormFieldTags(FormField field) const {
    switch (field) {
        case FormField::Area:
            return Tag("FORM")
                .Quoted("METHOD", "POST")
                .Quoted("ACTION", form.action)
                .Pair(Breaks::Around);
        case FormField::Text: {
            Tag tag = InputTag("text").Quoted("NAME", form.textName);
            // Written even when the text is empty, as VALUE="".
            tag.Quoted("VALUE", form.initialText);
            if (form.textLength > 0) tag.Number("SIZE", form.textLength);
            if (form.maxTextLength > 0) tag.Number("MAXLENGTH", form.maxTextLength);
            return tag.Alone();
        }
        case FormField::RadioButton: {
            // Radio buttons with the same NAME form one group, and VALUE tells which of them was
            // chosen.
            Tag tag =
                InputTag("radio").Quoted("NAME", form.radioName).Quoted("VALUE", form.radioId);
            if (form.radioChecked) tag.Flag("CHECKED");
            return tag.Alone();
        }
        case FormField::Checkbox: {
            Tag tag = InputTag("checkbox").Quoted("NAME", form.checkboxName);
            if (form.checkboxChecked) tag.Flag("CHECKED");
            return tag.Alone();
        }
        case FormField::SubmitButton:
            return InputTag("submit").Quoted("VALUE", form.submitName).Alone();
        case FormField::ResetButton:
            return InputTag("reset").Quoted("VALUE", form.resetName).Alone();
        case FormField::SelectionBox:
            // The tags stand on lines of their own, with the options to go between them.
            return Tag("SELECT").Quoted("NAME", form.selectionName).Pair(Breaks::Around);
        case FormField::TextArea: {
            Tag tag = Tag("TEXTAREA").Quoted("NAME", form.textAreaName);
            if (form.textAreaColumns > 0) tag.Number("COLS", form.textAreaColumns);
            if (form.textAreaLines > 0) tag.Number("ROWS", form.textAreaLines);
            // No line breaks here: what stands between these tags is the content of the field, and
            // a CR LF before the end tag would become part of it.
            return tag.Pair();
        }
    }
    // Reached only with a value outside the enumeration; the empty pair inserts nothing.
    return {};
}
