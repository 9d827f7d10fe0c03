/*
 * Turns a box of columns into one text range per row; copying joins those ranges with line ends,
 * and deletion rebuilds the rows from what lies around them.
 */
#include "text/model/box.h"

TextRange BoxColumnsToOffsets(const RowIndex& rows, int row, Box box) {
    const TextRange whole = rows.RowRange(row);
    TextRange range{whole.begin, whole.begin};
    if (box.left >= box.right) return range;
    for (int column = 0;
         column < box.right && range.end < whole.end && !rows.IsLineEnd(range.end);) {
        column += rows.CharColumns(range.end, column);
        range.end = rows.NextChar(range.end);
        // A character is left out on the left only when it ends at or before that column. With
        // columns 3 to 5 and three characters two wide, the ends are 2, 4 and 6, so the second and
        // third are taken.
        if (column <= box.left) range.begin = range.end;
    }
    return range;
}

std::string CopyBoxSelection(const RowIndex& rows, Box box) {
    std::string bytes;
    for (int row = box.top; row <= box.bottom; ++row) {
        bytes.append(rows.Text().CopyOut(BoxColumnsToOffsets(rows, row, box))).append(kCrLf);
    }
    return bytes;
}

std::optional<Edit> PlanBoxDeletion(const RowIndex& rows, Box box) {
    Edit edit{{rows.RowStart(box.top), rows.RowRange(box.bottom).end}, {}};
    for (int row = box.top; row <= box.bottom; ++row) {
        const TextRange whole = rows.RowRange(row);
        const TextRange cut = rows.IsLineEnd(rows.RowEnd(row)) ? BoxColumnsToOffsets(rows, row, box)
                                                               : TextRange{whole.end, whole.end};
        edit.bytes += rows.Text().CopyOut({whole.begin, cut.begin});
        edit.bytes += rows.Text().CopyOut({cut.end, whole.end});
    }
    // Bytes are only left out, so an equal length means that no row changed.
    if (edit.Growth() == 0) return std::nullopt;
    return edit;
}
