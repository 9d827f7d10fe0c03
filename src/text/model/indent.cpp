#include "text/model/indent.h"

#include "text/model/width_conversion.h"

std::string MakeIndentFill(int fromColumn, int toColumn, int tabSize, Fill fill) {
    std::string bytes;
    for (int column = fromColumn; column < toColumn;) {
        const bool tab =
            fill == Fill::TabsAndBlanks && column % tabSize == 0 && tabSize <= toColumn - column;
        bytes += tab ? '\t' : ' ';
        column += tab ? tabSize : 1;
    }
    return bytes;
}

int GetAutoIndentWidth(const RowIndex& rows, int row) {
    const CTextBuffer& text = rows.Text();
    const TextRange range = rows.RowRange(rows.FirstRowOfLine(row));
    int column = 0;
    for (Offset pos = range.begin; pos < range.end; pos = rows.NextChar(pos)) {
        const bool wideSpace = rows.CharSize(pos) == 2 && text.Matches(pos, kFullWidthSpace);
        if (text.GetAt(pos) != ' ' && text.GetAt(pos) != '\t' && !wideSpace) break;
        column += rows.CharColumns(pos, column);
    }
    return column;
}
