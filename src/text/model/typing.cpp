/*
 * Works out what a keystroke or paste will do, as edits, ranges and pieces of text, and leaves the
 * making of the change to the caller. Positions advance by whole characters, so no two-byte
 * character or CR LF is cut.
 */
#include "text/model/typing.h"

#include <algorithm>

#include "base/code_page.h"
#include "text/model/text_file.h"

namespace {

std::string PadToCaret(const RowIndex& rows, Cell caret, FillStyle fill) {
    if (rows.PosFromColRow(caret, true).beyond == 0) return {};
    return MakeIndentFill(rows.RowEndCell(caret.row).column, caret.column, rows.Layout().tabSize,
                          fill);
}

}  // namespace

Edit PlanTyping(const RowIndex& rows, Cell caret, std::string_view bytes,
                const TypingOptions& options) {
    const Offset pos = rows.OffsetOfCell(caret);
    Edit edit{{pos, pos}, options.freeCursor ? PadToCaret(rows, caret, options.fill) : ""};
    edit.bytes += bytes;

    if (bytes == kCrLf) {
        const int indent = options.autoIndent ? GetAutoIndentWidth(rows, caret.row) : 0;
        // The indent stops at the caret's column: with an indent of 8 and the caret in column 4,
        // the new row gets 4.
        edit.bytes +=
            MakeIndentFill(0, std::min(indent, caret.column), rows.Layout().tabSize, options.fill);
    } else if (options.overwrite) {
        Offset& end = edit.range.end;
        // Counts the typed bytes without the padding. A single byte typed over a pair removes both
        // its bytes, and a line end is never overwritten.
        while (end - pos < std::ssize(bytes) && end < rows.Text().Length() &&
               !rows.IsLineEnd(end)) {
            end = rows.NextChar(end);
        }
    }
    return edit;
}

TextRange PlanDeletion(const RowIndex& rows, Offset pos, int count) {
    const Offset last = pos + std::clamp(count, 1, kMaxTextLength) - 1;
    // For a count of 2 at 10 with a pair at 11..13, the last byte is 11 and the range becomes
    // 10..13.
    return {pos, rows.NextChar(rows.CharStart(last))};
}

int GetNextTabStop(const RowLayout& layout, int column, std::span<const int> stops) {
    if (column >= layout.foldWidth) column = 0;
    // `stops` must ascend. A stop in `column` itself is passed over: with stops 4 and 10, column 4
    // gives 6.
    const auto later = std::ranges::upper_bound(stops, column);
    const int stop = later != stops.end() ? *later : layout.NextTabStop(column);
    return std::min(stop, layout.foldWidth) - column;
}

std::string NormalizeInsertText(std::string bytes) {
    CleanLoadedText(bytes);
    // Left in, the lead byte would take the first byte after the insertion as its trail byte.
    if (EndsInsidePair(bytes)) bytes.pop_back();
    return bytes;
}

std::vector<std::string_view> SplitTypedText(std::string_view bytes, std::size_t limit) {
    const auto characterEnd = [&bytes](std::size_t pos) {
        const bool pair = (IsShiftJisLeadByte(bytes[pos]) || bytes[pos] == '\r');
        return std::min(pos + (pair ? 2 : 1), bytes.size());
    };
    std::vector<std::string_view> pieces;
    while (bytes.size() > limit) {
        std::size_t last = 0;
        std::size_t end = characterEnd(0);
        for (std::size_t next = characterEnd(end); next <= limit; next = characterEnd(end)) {
            last = end;
            end = next;
        }
        // With a limit of 4, "abcd" and a CR LF become "abc" and then "d" with the CR LF.
        if (bytes.substr(end) == kCrLf && last > 0) end = last;
        pieces.push_back(bytes.substr(0, end));
        bytes.remove_prefix(end);
    }
    pieces.push_back(bytes);
    return pieces;
}
