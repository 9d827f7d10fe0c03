// Painting, scrolling and the caret.
#include "htmlvisual/ui/edit_window.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "htmltags/model/html_mode.h"
#include "htmlvisual/ui/draw_lines.h"
#include "platform/drawing.h"
#include "platform/qt_text.h"
#include "shell/ui/main_frame.h"

namespace {

constexpr int kCaretWidth = 2;
constexpr int kScrollStep = 20;
// How far the window scrolls past the end of the page.
constexpr int kScrollSlack = 20;

// Content of 500 in a window of 300 gives a range of 0 to 220, slack included. Content that fits
// cannot be scrolled at all.
void SetScrollRange(QScrollBar& bar, int content, int window) {
    bar.setRange(0, content > window ? content - window + kScrollSlack : 0);
    bar.setPageStep(window);
    bar.setSingleStep(kScrollStep);
}

}  // namespace

CHtwEV::CHtwEV(CHtwDoc& document, QWidget* parent)
    : InputWindow(parent),
      document_(document),
      editor_(document.Model(), g_htmlMode.freeCursor != 0 ? FreeCursor::On : FreeCursor::Off) {
    document_.Model().AddObserver(*this);
    // Gives caretRect_ and selection_ their first values from the editor's cursor.
    FollowCursor();
}

CHtwEV::~CHtwEV() {
    // The model keeps a bare pointer to this window, so the window must leave before it is gone,
    // and the document must outlive it.
    document_.Model().RemoveObserver(*this);
}

QPoint CHtwEV::ScrollPosition() const {
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void CHtwEV::OnPageChanged(const HtwChange& change) {
    InvalidateRows(WithOverhang(change.rows));
    // The stored selection counts in the old text. It is mapped first, since FollowCursor compares
    // it with the new one and looks up its lines in the new layout. With 10 to 14 removed and 2
    // bytes inserted, 20 becomes 18 and 12 becomes 10.
    selection_ = {change.Map(selection_.begin), change.Map(selection_.end)};
    SetScrollRanges();
    FollowCursor();
}

// Raised, lowered and squeezed characters reach out of their lines.
Band CHtwEV::WithOverhang(Band rows) const {
    const int reach = Layout().Measure().MaxOverhang();
    return {rows.top - reach, rows.bottom + reach};
}

// Takes rows of the page and repaints them across the whole width of the window.
void CHtwEV::InvalidateRows(Band rows) {
    viewport()->update(0, rows.top - ScrollPosition().y(), viewport()->width(),
                       rows.bottom - rows.top);
}

// Repaints whole lines, from that of the smaller offset to that of the larger, so the two may come
// in either order.
void CHtwEV::InvalidateText(Offset from, Offset to) {
    if (from == to) return;
    const HtwLayout& layout = Layout();
    InvalidateRows({layout.Lines()[layout.GetLineIndex(std::min(from, to))].top,
                    layout.Lines()[layout.GetLineIndex(std::max(from, to))].Bottom()});
}

void CHtwEV::paintEvent(QPaintEvent* event) {
    const CHtwPageAttributes& page = document_.Model().Page();
    const QRect area = event->rect().translated(ScrollPosition());
    // Lines just outside the area are painted too, as their characters may reach into it.
    const Band rows = WithOverhang({area.top(), area.bottom()});
    const auto lines = std::span(Layout().Lines())
                           .first(Layout().LineAtY(rows.bottom) + 1)
                           .subspan(Layout().LineAtY(rows.top));

    QPainter painter(viewport());
    painter.translate(-ScrollPosition());
    painter.fillRect(area, ToQColor(page.BackgroundColor()));
    DrawLines(painter, document_, Layout().Measure(), lines, Medium::Screen);
    // Comes after DrawLines, so that the characters are inverted together with their background.
    for (const HtwLine& line : lines) InvertRect(painter, SelectedPart(line));
    // The caret's shape is in window coordinates, unlike all that was painted before it.
    painter.resetTransform();
    PaintCaret(painter, page.TextColor(), page.BackgroundColor());
}

// Clips the selection to the line: 120 to 400 in a line from 100 to 150 leaves 120 to 150. A line
// outside the selection gives an empty rectangle.
QRect CHtwEV::SelectedPart(const HtwLine& line) const {
    const Offset begin = std::max(selection_.begin, line.start);
    const Offset end = std::min(selection_.end, line.end);
    if (begin >= end) return {};
    const int left = Layout().Measure().GetSpanWidth(line.start, begin);
    return {left, line.top, Layout().Measure().GetSpanWidth(line.start, end) - left, line.height};
}

void CHtwEV::resizeEvent(QResizeEvent* /*event*/) {
    SetScrollRanges();
}

void CHtwEV::SetScrollRanges() {
    SetScrollRange(*verticalScrollBar(), Layout().Height(), viewport()->height());
    SetScrollRange(*horizontalScrollBar(), Layout().Width(), viewport()->width());
}

void CHtwEV::scrollContentsBy(int dx, int dy) {
    // Moves the pixels already there, so that only the uncovered strip has to be painted.
    viewport()->scroll(dx, dy);
    emit Scrolled();
}

InputWindow::CaretShape CHtwEV::GetCaretShape() const {
    const HtwFontTable& fonts = document_.Model().Fonts();
    const CellFont& font = document_.DisplayFonts().Get(fonts.Font(0));
    return {caretRect_.translated(-ScrollPosition()), font.Font()};
}

// When the old and the new selection both hold text, only what lies between their begins and
// between their ends is repainted: from 10-30 to 10-45 that is 30-45. If one is empty, its
// position says nothing about what was inverted, so each is repainted whole.
void CHtwEV::FollowCursor() {
    const TextRange selection = Cursor().Selection();
    if (selection.IsEmpty() || selection_.IsEmpty()) {
        InvalidateText(selection_.begin, selection_.end);
        InvalidateText(selection.begin, selection.end);
    } else {
        InvalidateText(selection_.begin, selection.begin);
        InvalidateText(selection_.end, selection.end);
    }
    selection_ = selection;

    const HtwLine& line = Layout().Lines()[Cursor().Line()];
    // Must come before caretRect_ changes, while GetCaretShape still gives the old place.
    InvalidateCaret();
    caretRect_ = {Cursor().X(), line.top, kCaretWidth, line.fontHeight};
    const bool shown = !Cursor().HasSelection() && Layout().IsLaidOut(Cursor().Caret());
    OnCaretPlaced(shown ? CaretLook::Blinking : CaretLook::Hidden);
    emit CaretMoved();
}

void CHtwEV::ShowCursor() {
    // Goes first, because ScrollToCaret reads the caretRect_ that it sets.
    FollowCursor();
    ScrollToCaret();
    UpdatePositionIndicator();
}

void CHtwEV::UpdatePositionIndicator() const {
    MainFrame().StatusBar().ShowPosition(Cursor().Line() + 1, Cursor().Column() + 1);
}

void CHtwEV::ScrollToCaret() {
    const HtwLine& line = Layout().Lines()[Cursor().Line()];
    // Takes the height of the line, not of the caret, so that the whole line comes into view.
    const QRect caret(caretRect_.left(), line.top, caretRect_.width(), line.height);
    const QRect areas[] = {caret.translated(-ScrollPosition())};
    ScrollIntoView(areas);
}

// The areas are in window coordinates. The bars move only at the end, so ScrollPosition() stays
// the origin of all areas while `scroll` gathers the result; a later area has precedence over an
// earlier one.
void CHtwEV::ScrollIntoView(std::span<const QRect> areas) {
    QScrollBar& across = *horizontalScrollBar();
    QScrollBar& down = *verticalScrollBar();
    QPoint scroll = ScrollPosition();
    for (const QRect& area : areas) {
        const QRect shown = area.translated(ScrollPosition());
        // With a scroll of 100 and a window 300 high, an area of rows 450 to 469 gives 470 - 300 =
        // 170. If the area is higher than the window, its top wins.
        scroll.setY(
            std::min(std::max(scroll.y(), shown.bottom() + 1 - viewport()->height()), shown.top()));
        const int pastRight = shown.right() + 1 - (scroll.x() + viewport()->width());
        if (shown.left() < scroll.x()) {
            scroll.setX(shown.left() - g_htmlMode.hScrollUnit);
        } else if (pastRight > 0) {
            // Moves by at least one unit: 5 past the edge with a unit of 40 scrolls 40.
            scroll.rx() += std::max(pastRight, g_htmlMode.hScrollUnit);
        }
        scroll = {std::clamp(scroll.x(), across.minimum(), across.maximum()),
                  std::clamp(scroll.y(), down.minimum(), down.maximum())};
    }
    across.setValue(scroll.x());
    down.setValue(scroll.y());
}

// Returns one box more than there are characters; the last, of no width, is the place behind them.
// A character without bytes also gets no width.
std::vector<QRect> CHtwEV::PlaceComposition(std::span<const ComposedChar> chars) const {
    const CaretShape shape = GetCaretShape();
    const QFontMetrics metrics(shape.font);
    const int lineHeight = Layout().Lines()[Cursor().Line()].height;
    const int right = Layout().Width() - ScrollPosition().x();
    std::vector<QRect> boxes;
    QPoint at = shape.rect.topLeft();
    for (const ComposedChar& composed : chars) {
        const int width = composed.bytes.empty() ? 0 : metrics.horizontalAdvance(composed.text);
        // As the layout does, a line takes one character at least.
        if (at.x() + width > right && at.x() > -ScrollPosition().x()) {
            at = {-ScrollPosition().x(), at.y() + lineHeight};
        }
        boxes.emplace_back(at, QSize(width, shape.rect.height()));
        at.rx() += width;
    }
    boxes.emplace_back(at, QSize(0, shape.rect.height()));
    return boxes;
}

void CHtwEV::ShowSelection() {
    const HtwLine& line = Layout().Lines()[Cursor().Line()];
    const int top = ScrollPosition().y();
    if (line.top < top || line.Bottom() > top + viewport()->height()) {
        // Puts the line's top in the middle of the window: 1000 in a window 400 high scrolls to
        // 800. The scroll bar itself holds the value within its range.
        verticalScrollBar()->setValue(line.top - viewport()->height() / 2);
    }
    ShowCursor();
}

void CHtwEV::ResetCaret() {
    editor_.ClearPendingAttributes();
    editor_.Cursor().ClearSelection();
    FollowCursor();
}
