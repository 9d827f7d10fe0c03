#include "text/model/indent.h"

#include "text/model/width_conversion.h"

std::string MakeIndentFill(int fromColumn, int toColumn, int tabSize, FillStyle fill) {
    std::string bytes;
    for (int column = fromColumn; column < toColumn;) {
        const bool tab = fill == FillStyle::TabsAndBlanks && column % tabSize == 0 &&
                         tabSize <= toColumn - column;
        bytes += tab ? '\t' : ' ';
        column += tab ? tabSize : 1;
    }
    return bytes;
}

bool IsWhiteSpace(const RowIndex& rows, Offset pos) {
    const char byte = rows.Text().GetAt(pos);
    return byte == ' ' || byte == '\t' ||
           (rows.CharSize(pos) == 2 && rows.Text().Matches(pos, kFullWidthSpace));
}

int GetAutoIndentWidth(const RowIndex& rows, int row) {
    const TextRange range = rows.RowRange(rows.FirstRowOfLine(row));
    int column = 0;
    for (Offset pos = range.begin; pos < range.end && IsWhiteSpace(rows, pos);
         pos = rows.NextChar(pos)) {
        column += rows.CharColumns(pos, column);
    }
    return column;
}
