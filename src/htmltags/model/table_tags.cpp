/*
 * Turns the dialogs' values into table markup. The wizard yields a complete table as one opening
 * text, while the other builders yield the tags of a single element. They share small helpers, so
 * that a number left at "Normal" adds no attribute in a cell tag or in the table tag.
 */
#include "htmltags/model/table_tags.h"

#include "text/model/positions.h"

namespace {

// The word lists leave out "Normal", so their first word belongs to index 1: a horizontal value of
// 2 stands for "center".
Tag AlignedTag(std::string_view name, CellAlignment alignment) {
    return Tag(name)
        .Choice("ALIGN", {"left", "center", "right"}, alignment.horizontal)
        .Choice("VALIGN", {"top", "middle", "bottom"}, alignment.vertical);
}

// Index 0 writes nothing and leaves the choice to the browser. Index 1 writes 0, and index 51 with
// the unit "%" writes 50 percent.
void AddListedNumber(Tag& tag, std::string_view attribute, int index, std::string_view unit = {}) {
    if (index > 0) tag.Number(attribute, index - 1, unit);
}

void AddBackground(Tag& tag, const TableBackground& background) {
    if (background.specified != 0) tag.Color("BGCOLOR", background.color);
}

TagPair BuildCellTags(std::string_view name, const TableCellValues& cell) {
    Tag tag = AlignedTag(name, cell.alignment);
    AddListedNumber(tag, "ROWSPAN", cell.rowSpan);
    AddListedNumber(tag, "COLSPAN", cell.columnSpan);
    AddListedNumber(tag, "WIDTH", cell.width, "%");
    AddBackground(tag, cell.background);
    if (cell.noWrap) tag.Flag("NOWRAP");
    return tag.Pair();
}

// A row needs no end tag.
std::string BuildWizardRow(const WizardValues& wizard, int row) {
    std::string text = MakeStartTag("TR", Breaks::After);
    for (int column = 0; column < wizard.columns; ++column) {
        const WizardCell& cell = wizard.At(row, column);
        text += AlignedTag("TD", cell.alignment).Start() + cell.text + MakeEndTag("TD");
    }
    return text.append(kCrLf);
}

}  // namespace

TagPair CTableTagBuilder::BuildWizardTable() const {
    Tag table("TABLE");
    if (wizard.frame) table.Flag("BORDER");
    std::string text = std::string(kCrLf) + table.Start();
    if (!wizard.caption.empty()) {
        text += MakeStartTag("CAPTION") + wizard.caption + MakeEndTag("CAPTION");
    }
    text += kCrLf;
    for (int i = 0; i < wizard.rows; ++i) text += BuildWizardRow(wizard, i);
    // With an empty closing part PlanTagPair lists a single insertion, so the table goes in front
    // of a selection and does not enclose it.
    return {text + MakeEndTag("TABLE", Breaks::After), {}};
}

TagPair CTableTagBuilder::BuildTableTags() const {
    Tag tag("TABLE");
    // "Normal" is a border of the browser's own width; a width of 0 is no border at all.
    if (area.border == 0) tag.Flag("BORDER");
    // Index 1 passes both tests and adds no attribute, which is how a width of 0 is expressed;
    // index 3 writes 2.
    if (area.border > 1) tag.Number("BORDER", area.border - 1);
    AddListedNumber(tag, "CELLPADDING", area.cellPadding);
    AddListedNumber(tag, "CELLSPACING", area.cellSpacing);
    AddListedNumber(tag, "WIDTH", area.width, "%");
    AddBackground(tag, area.background);
    return tag.Pair(Breaks::Around);
}

TagPair CTableTagBuilder::BuildCaptionTags() const {
    return Tag("CAPTION").Choice("ALIGN", {"top", "bottom"}, captionPosition).Pair();
}

TagPair CTableTagBuilder::BuildHeaderCellTags() const {
    return BuildCellTags("TH", headerCell);
}

TagPair CTableTagBuilder::BuildDataCellTags() const {
    return BuildCellTags("TD", dataCell);
}

TagPair CTableTagBuilder::BuildRowTags() const {
    return AlignedTag("TR", row).Alone();
}
