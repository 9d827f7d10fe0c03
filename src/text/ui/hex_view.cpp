// The hex view's drawing, keys and mouse.
#include "text/ui/hex_view.h"

#include <algorithm>

#include "shell/model/cabinet.h"
#include "shell/model/settings.h"

namespace {

// What a key does to the caret, with and without Ctrl. Only Home and End differ: Ctrl takes them
// from the ends of the line to the ends of the text.
struct CaretKey {
    Qt::Key key;
    HexMove plain;
    HexMove withCtrl;
};

constexpr CaretKey kCaretKeys[] = {
    {Qt::Key_Left, HexMove::Left, HexMove::Left},
    {Qt::Key_Right, HexMove::Right, HexMove::Right},
    {Qt::Key_Up, HexMove::Up, HexMove::Up},
    {Qt::Key_Down, HexMove::Down, HexMove::Down},
    {Qt::Key_Home, HexMove::LineStart, HexMove::Top},
    {Qt::Key_End, HexMove::LineEnd, HexMove::Bottom},
    {Qt::Key_PageUp, HexMove::PageUp, HexMove::PageUp},
    {Qt::Key_PageDown, HexMove::PageDown, HexMove::PageDown},
};

// They work also when the user has taken them out of the key table.
constexpr struct {
    Qt::Key key;
    // Needs to be among the modifiers held, not the only one, so Ctrl+Shift+C copies as well.
    Qt::KeyboardModifier modifier;
    Cmd command;
} kCommandKeys[] = {
    {Qt::Key_Insert, Qt::ShiftModifier, Cmd::Paste}, {Qt::Key_Delete, Qt::ShiftModifier, Cmd::Cut},
    {Qt::Key_C, Qt::ControlModifier, Cmd::Copy},     {Qt::Key_X, Qt::ControlModifier, Cmd::Cut},
    {Qt::Key_V, Qt::ControlModifier, Cmd::Paste},    {Qt::Key_Z, Qt::ControlModifier, Cmd::Undo},
};

}  // namespace

// `caret_` is built from Text(), which reads `document_`, so `document_` has to stay declared
// before it. The observer registered here is removed in the destructor, or the model would go on
// calling a window that is gone.
CQuenzBV::CQuenzBV(CQuenzDoc& document, QWidget* parent)
    : CellWindow(document.Display(), parent), document_(document), caret_(Text()) {
    document_.Model().AddObserver(*this);
    Refresh();
}

CQuenzBV::~CQuenzBV() {
    document_.Model().RemoveObserver(*this);
}

void CQuenzBV::OnSettingsChanged() {
    ApplyDisplay(document_.Display());
    Refresh();
}

CaretInfo CQuenzBV::GetCaretPosition() const {
    return {TopRow(), caret_.Position(), 0};
}

// Scrolls to the saved top line first; GoTo then scrolls further only as far as the caret's cell
// needs it.
void CQuenzBV::GotoPosition(const CaretInfo& info) {
    const int topLine = info[0];
    if (topLine < 0 || topLine > HexLineOf(Text().Length())) return;
    ScrollToRow(topLine);
    GoTo(info[1]);
}

void CQuenzBV::GoTo(Offset pos) {
    caret_.MoveTo(pos);
    caret_.ClearSelection();
    ShowCaretCell();
}

// Draws the text of all the rows first and inverts the selection over it afterwards. The inner
// block ends the CellPainter's life before the inversion uses the same painter.
void CQuenzBV::PaintRows(QPainter& painter, int first, int last) {
    // An empty document still shows its first offset.
    last = std::min(last, std::max(HexLineCount(Text().Length()) - 1, 0));
    {
        const ColorRef color = g_cabinet.live.form.textColor;
        CellPainter cells(painter, DisplayFont(), GetCharWidth());
        for (int line = first; line <= last; ++line) {
            const HexLine shown = FormatHexLine(Text(), line);
            cells.DrawBytes(ColRowToClient({0, line}), shown.digits, color);
            int column = kFirstCharacterCell;
            for (const CharCode code : shown.characters) {
                cells.DrawChar(ColRowToClient({column, line}), code, color);
                // A two-byte character fills two cells: code 0x41 moves the column on by 1, code
                // 0x82A0 by 2.
                column += code > 0xFF ? 2 : 1;
            }
        }
    }
    for (int line = first; line <= last; ++line) InvertSelection(painter, line);
}

std::vector<Cell> CQuenzBV::CellsOfTyped(std::string_view bytes) const {
    if (caret_.Part() != HexPart::Characters) return CellWindow::CellsOfTyped(bytes);
    // The cells start where a paste of the same bytes would begin, so a selection about to be
    // replaced is taken into account.
    const Offset start = caret_.PlanPaste(std::string(bytes)).range.begin;
    std::vector<Cell> cells;
    // Gives one cell more than there are bytes, the last being the place after them: 3 bytes at
    // offset 14 give the cells of 14, 15, 16 and 17.
    for (int byte = 0; byte <= std::ssize(bytes); ++byte)
        cells.push_back(HexCellOf(start + byte, HexPart::Characters));
    return cells;
}

void CQuenzBV::InvertSelection(QPainter& painter, int line) const {
    const Offset first = std::max(caret_.Selection().begin, line * kBytesPerLine);
    const Offset last = std::min(caret_.Selection().end, (line + 1) * kBytesPerLine) - 1;
    if (first > last) return;
    for (const HexPart part : {HexPart::Digits, HexPart::Characters}) {
        // Measured from the last selected byte, as the byte after it may stand on the next line.
        const int right = HexCellOf(last, part).column + CellsPerByte(part);
        InvertCells(painter, {HexCellOf(first, part).column, line, right, line});
    }
}

void CQuenzBV::Refresh() {
    SetExtent(kHexLineCells, HexLineCount(Text().Length()) + 1);
    // Each empty selection becomes the same empty range, so a caret that moves without selecting
    // causes no repaint here.
    const TextRange selection = HasSelection() ? caret_.Selection() : TextRange{};
    if (selection != shownSelection_) {
        // The old rows are repainted as well as the new, to remove the inversion where the
        // selection no longer reaches.
        for (const TextRange range : {selection, shownSelection_}) {
            if (!range.IsEmpty()) InvalidateRows(HexLineOf(range.begin), HexLineOf(range.end));
        }
        shownSelection_ = selection;
    }
    PlaceCaret(caret_.CaretCell(), HasSelection() ? CaretLook::Hidden : CaretLook::Blinking);
}

// Refresh goes first, so that the scroll range already covers text that has just grown.
void CQuenzBV::ShowCaretCell() {
    Refresh();
    ScrollToShow(caret_.CaretCell());
}

// The caret follows the change before Refresh asks for its cell and selection. Rows down to the
// bottom of the window are repainted, since an insertion or deletion shifts the bytes after it.
void CQuenzBV::OnTextChanged(const TextChange& change) {
    caret_.Follow(change);
    // The line above may end in the first half of a pair.
    InvalidateRows(HexLineOf(change.pos) - 1, TopRow() + VisibleRows());
    Refresh();
}

// The way by which typing, deleting, cutting and pasting reach the document. When the document is
// read-only or refuses the replacement, the caret and the selection stay as they were.
void CQuenzBV::Apply(const HexEdit& edit) {
    if (document_.IsReadOnlyBeep() || !document_.Replace(edit.range, edit.bytes, edit.style))
        return;
    caret_.Finish(edit);
    ShowCaretCell();
}

// The command keys are tried before the switch, so Shift+Delete cuts and Shift+Insert pastes,
// while the plain keys delete and toggle overwriting. A result of false means that the key had no
// use here.
bool CQuenzBV::OnKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    for (const auto& entry : kCommandKeys) {
        if (entry.key != key || !modifiers.testFlag(entry.modifier)) continue;
        RunOwnCommand(entry.command);
        return true;
    }
    switch (key) {
        case Qt::Key_Escape:
            caret_.ClearSelection();
            Refresh();
            return true;
        case Qt::Key_Insert:
            // The mode is global and not a member, so it is not tied to this window.
            g_overwriteMode = !g_overwriteMode;
            ShowCaret();
            return true;
        case Qt::Key_Delete:
            Apply(caret_.PlanDelete());
            return true;
        default:
            return OnCaretKey(key, modifiers);
    }
}

bool CQuenzBV::OnCaretKey(int key, Qt::KeyboardModifiers modifiers) {
    const auto* entry = std::ranges::find(kCaretKeys, key, &CaretKey::key);
    if (entry == std::end(kCaretKeys)) return false;

    // At least one line, so that the page keys still move in a window too low to show a full row.
    const int page = std::max(VisibleRows(), 1);
    // The window scrolls by the same number of lines as the caret moves, which keeps the caret at
    // its height in the window: from top row 10 with 20 lines a page, Page Down asks for row 30.
    if (key == Qt::Key_PageUp) ScrollToRow(TopRow() - page);
    if (key == Qt::Key_PageDown) ScrollToRow(TopRow() + page);
    using enum HexCaret::Selecting;
    caret_.Move(modifiers.testFlag(Qt::ControlModifier) ? entry->withCtrl : entry->plain, page,
                modifiers.testFlag(Qt::ShiftModifier) ? Yes : No);
    ShowCaretCell();
    return true;
}

void CQuenzBV::OnChar(std::string_view bytes, Qt::KeyboardModifiers /*modifiers*/) {
    if (bytes == "\t") {
        caret_.SetPart(caret_.Part() == HexPart::Digits ? HexPart::Characters : HexPart::Digits);
        ShowCaretCell();
    } else if (bytes == "\b") {
        Apply(caret_.PlanBackspace());
    } else if (bytes != "\r") {
        // PlanTyping may return no edit, and the input then changes nothing.
        if (const std::optional<HexEdit> edit = caret_.PlanTyping(bytes)) Apply(*edit);
    }
}

// The part is set first because the hit test depends on it. A hit gives two offsets: `boundary` is
// an edge for the selection, and `byte` is where the caret goes. Without Shift the selection
// becomes empty at the boundary, ready for OnDrag to stretch.
void CQuenzBV::OnLButtonDown(Cell cell, Qt::KeyboardModifiers modifiers) {
    caret_.SetPart(HexPartAt(cell.column));
    const HexHit hit = HexHitTest(cell, caret_.Part(), Text().Length());
    if (modifiers.testFlag(Qt::ShiftModifier)) {
        caret_.ExtendSelection(hit.boundary);
    } else {
        caret_.Select({hit.boundary, hit.boundary});
    }
    caret_.MoveTo(hit.byte);
    ShowCaretCell();
}

// A drag stays in the part where it began, so that it can reach past the end of a line's digits.
void CQuenzBV::OnDrag(Cell cell) {
    const HexHit hit = HexHitTest(cell, caret_.Part(), Text().Length());
    caret_.DragSelection(hit.boundary);
    caret_.MoveTo(hit.byte);
    ShowCaretCell();
}
