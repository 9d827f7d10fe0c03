#include "text/model/motions.h"

#include <algorithm>

#include "base/ascii.h"
#include "base/range.h"

namespace {

Offset RunStart(const RowIndex& rows, Offset pos, CharClass kind) {
    while (pos > 0 && GetCharClass(rows, rows.PrevChar(pos)) == kind) pos = rows.PrevChar(pos);
    return pos;
}

Offset RunEnd(const RowIndex& rows, Offset pos, CharClass kind) {
    while (pos < rows.Text().Length() && GetCharClass(rows, pos) == kind) pos = rows.NextChar(pos);
    return pos;
}

Cell FreeLeft(const RowIndex& rows, Cell from) {
    if (from.column > 0) return rows.SnapCell({from.column - 1, from.row}, true);
    if (from.row == 0) return from;
    return rows.SnapCell({rows.Layout().GetWrapLimit(), from.row - 1}, true);
}

Cell FreeRight(const RowIndex& rows, Cell from) {
    const CellPosition at = rows.PosFromColRow(from, true);
    const int column = from.column + (at.beyond != 0 ? 1 : rows.CharColumns(at.pos, from.column));
    if (column < rows.Layout().GetWrapLimit()) return rows.SnapCell({column, from.row}, true);
    return from.row + 1 < rows.RowCount() ? Cell{0, from.row + 1} : from;
}

}  // namespace

Cell MoveByKey(const RowIndex& rows, const TextCaret& caret, Motion motion,
               const MotionContext& context) {
    const Cell from = caret.Position();
    const Offset pos = rows.OffsetOfCell(from);
    const auto snap = [&](int column, int row) {
        return rows.SnapCell({column, row}, context.freeCursor);
    };
    switch (motion) {
        case Motion::Left:
            return context.freeCursor ? FreeLeft(rows, from)
                                      : rows.ColRowFromPos(rows.PrevChar(pos));
        case Motion::Right:
            return context.freeCursor ? FreeRight(rows, from)
                                      : rows.ColRowFromPos(rows.NextChar(pos));
        case Motion::Up: {
            const bool leaves = from.row - 1 < context.topRow;
            return snap(caret.DesiredColumn(), from.row - (leaves ? context.scrollLineCount : 1));
        }
        case Motion::Down: {
            const bool leaves = from.row + 1 >= context.topRow + context.scrollRows;
            const int row = from.row + (leaves ? context.scrollLineCount : 1);
            if (row < rows.RowCount()) return snap(caret.DesiredColumn(), row);
            break;
        }
        case Motion::PageUp:
            return snap(from.column, from.row - context.visibleRows);
        case Motion::PageDown:
            return snap(from.column, std::min(from.row + context.visibleRows,
                                              std::max(rows.RowCount() - 1, from.row)));
        case Motion::Home:
            return {0, from.row};
        case Motion::End:
            return rows.RowEndCell(from.row);
        case Motion::WordLeft:
            return rows.ColRowFromPos(PrevWordStart(rows, pos));
        case Motion::WordRight:
            return rows.ColRowFromPos(NextWordStart(rows, pos));
        case Motion::TextStart:
            return {};
        case Motion::TextEnd:
            break;
    }
    return rows.RowEndCell(rows.LastRow());
}

CharClass GetCharClass(const RowIndex& rows, Offset pos) {
    constexpr Range kHalfKatakana{0xA6, 0xDF};
    constexpr Range kSymbols{0x8140, 0x81AC};
    constexpr Range kHiragana{0x829F, 0x82F1};
    constexpr Range kKatakana{0x8340, 0x8396};
    constexpr CharCode kLongVowelMark = 0x815B;

    const char first = rows.Text().GetAt(pos);
    if (first == '\r' || rows.CharSize(pos) == 1) {
        if (IsAsciiAlnum(first) || first == '_') return CharClass::Word;
        return kHalfKatakana.Contains(PairCode(0, first)) ? CharClass::HalfKatakana
                                                          : CharClass::Separator;
    }
    const CharCode code = PairCode(first, rows.Text().GetAt(pos + 1));
    if (code == kLongVowelMark || kKatakana.Contains(code)) return CharClass::Katakana;
    if (kHiragana.Contains(code)) return CharClass::Hiragana;
    return kSymbols.Contains(code) ? CharClass::Separator : CharClass::Kanji;
}

Offset NextWordStart(const RowIndex& rows, Offset pos) {
    return RunEnd(rows, RunEnd(rows, pos, GetCharClass(rows, pos)), CharClass::Separator);
}

Offset PrevWordStart(const RowIndex& rows, Offset pos) {
    if (const Offset start = RunStart(rows, pos, GetCharClass(rows, pos)); start < pos)
        return start;
    pos = RunStart(rows, pos, CharClass::Separator);
    return RunStart(rows, pos, GetCharClass(rows, rows.PrevChar(pos)));
}

TextRange GetWordAt(const RowIndex& rows, Offset pos) {
    const CharClass kind = GetCharClass(rows, pos);
    return {RunStart(rows, pos, kind), RunEnd(rows, pos, kind)};
}
