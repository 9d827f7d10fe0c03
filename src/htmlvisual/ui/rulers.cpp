/*
 * Paints the two rulers of an edit window, the page's width across the top and the height of each
 * page down the side. Both listen to the window: scrolling repaints them, and a caret move stores
 * a new mark. Each `paintEvent` finds its origin from the window's position and scroll offset, and
 * `DrawScale` sets the ticks, given in 0.1 mm, in pixels from there. The caret's mark is painted
 * last, so it lies over the scale.
 */
#include "htmlvisual/ui/rulers.h"

#include <QPainter>
#include <algorithm>
#include <utility>

#include "base/units.h"
#include "htmlvisual/model/ruler_scale.h"
#include "htmlvisual/model/sheet_layout.h"
#include "htmlvisual/ui/edit_window.h"
#include "platform/fonts.h"
#include "platform/qt_text.h"

namespace {

constexpr int kNumberPoints = 7;
constexpr int kPageBorderWidth = 2;
constexpr int kPageNumberDigits = 3;

ScaleKind CurrentScale() {
    if (g_htmlMode.UsesInches()) return ScaleKind::Inches;
    return g_htmlMode.detailScale != 0 ? ScaleKind::FineMillimetres : ScaleKind::Millimetres;
}

// The value of a `TickSize` is itself a length in 0.1 mm, so the cast is all it needs before the
// conversion to pixels.
int TickLength(TickSize size) {
    return TenthMmToDevice(g_screenPixelsPerInchY, static_cast<int>(size));
}

QColor PaletteColor(int index) {
    return ToQColor(GetTableColor(static_cast<std::uint16_t>(index)));
}

void Fill(QPainter& painter, const QRect& rect, ColorRef color) {
    painter.fillRect(rect, ToQColor(color));
}

void SetUp(QWidget& ruler, const CHtwEV& window) {
    // Qt does not clear the ruler before painting, so each `paintEvent` has to fill the whole
    // rectangle first or old pixels would show.
    ruler.setAttribute(Qt::WA_OpaquePaintEvent);
    ruler.setFont(CreateTableFont(TableFace::Arial, kNumberPoints));
    QObject::connect(&window, &CHtwEV::Scrolled, &ruler, qOverload<>(&QWidget::update));
}

}  // namespace

CHtwRulerBar::CHtwRulerBar(CHtwEV& window) : QWidget(window.parentWidget()), window_(window) {
    SetUp(*this, window);
    connect(&window, &CHtwEV::CaretMoved, this, [this] { SetCaretPos(window_.CaretPoint().x()); });
}

void CHtwRulerBar::SetCaretPos(int x) {
    // The new position is stored even while the mark is hidden, so that it stands in the right
    // place once it is shown.
    if (std::exchange(mark_, x) != x && g_htmlMode.displayCursorPosition != 0) update();
}

void CHtwRulerBar::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    Fill(painter, rect(), kSilver);
    Fill(painter, {0, 0, width(), 1}, kWhite);
    Fill(painter, {0, 0, 1, height()}, kWhite);
    Fill(painter, {0, height() - 1, width(), 1}, kBlack);

    // Both positions count from the same parent. With the window at 60, the ruler at 0 and a
    // scroll offset of 20, the origin is 40, and a tick 100 pixels into the page is drawn at 140.
    const int origin = window_.x() - x() - window_.ScrollPosition().x();
    DrawScale(painter, origin);
    if (g_htmlMode.displayCursorPosition != 0)
        Fill(painter, {origin + mark_, 1, 1, height() - 2}, kCyan);
}

void CHtwRulerBar::DrawScale(QPainter& painter, int origin) const {
    const int baseline = height() - TickLength(TickSize::Long) - 1 + fontMetrics().ascent();
    painter.setPen(Qt::black);
    for (const HtwTick& tick :
         HorizontalScale(CurrentScale(), CalcPageArea(window_.Doc().PageLayout()).width)) {
        const int offset = TenthMmToDevice(g_screenPixelsPerInchX, tick.position);
        // Such a tick would land to the left of the edit window.
        if (offset < window_.ScrollPosition().x()) continue;
        const QRect line(origin + offset, height() - TickLength(tick.size), 1,
                         TickLength(tick.size) - 1);
        Fill(painter, line, kBlack);
        Fill(painter, line.translated(1, 0), kWhite);
        if (tick.number) painter.drawText(line.x() + 1, baseline, QString::number(*tick.number));
    }
}

CHtwLineBar::CHtwLineBar(CHtwEV& window) : QWidget(window.parentWidget()), window_(window) {
    SetUp(*this, window);
    connect(&window, &CHtwEV::CaretMoved, this, [this] {
        SetCaretPos(window_.CaretPoint().y());
        FollowPages();
    });
}

void CHtwLineBar::SetCaretPos(int y) {
    if (std::exchange(mark_, y) != y && g_htmlMode.displayCursorPosition != 0) update();
}

void CHtwLineBar::FollowPages() {
    const HtwLayout& layout = window_.Doc().Model().Layout();
    std::vector<int> tops;
    for (int page = 0; page < layout.PageCount(); ++page) tops.push_back(layout.GetPageTop(page));
    // The comparison also notices a page added or removed, since the lengths then differ. `tops`
    // is copied, not moved, because it is still compared afterwards.
    if (std::exchange(pageTops_, tops) != tops) update();
}

void CHtwLineBar::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    Fill(painter, rect(), kSilver);
    Fill(painter, {0, 0, 1, height()}, kWhite);
    Fill(painter, {width() - 1, 0, 1, height()}, kBlack);

    const HtwLayout& layout = window_.Doc().Model().Layout();
    const int scroll = window_.ScrollPosition().y();
    const int origin = window_.y() - y() - scroll;
    // `height() - origin` is the lower end of the ruler in document pixels, so only pages in sight
    // are drawn.
    for (int page = layout.PageAtY(scroll); page <= layout.PageAtY(height() - origin); ++page) {
        DrawScale(painter, page, origin + layout.GetPageTop(page));
    }
    if (g_htmlMode.displayCursorPosition != 0)
        Fill(painter, {1, origin + mark_, width() - 2, 1}, kCyan);
}

void CHtwLineBar::DrawScale(QPainter& painter, int page, int top) const {
    const QFontMetrics metrics = fontMetrics();
    const int digitWidth = metrics.horizontalAdvance('0');
    const int right = width() - TickLength(TickSize::Short);
    const int pageHeight = window_.Doc().Model().Layout().GetPageHeight(page);
    const int length = DeviceToTenthMm(g_screenPixelsPerInchY, pageHeight);

    painter.setPen(Qt::black);
    for (const HtwTick& tick : VerticalScale(CurrentScale(), length)) {
        // This place belongs to the page border and the page number drawn below.
        if (tick.position == 0) continue;
        const int offset = TenthMmToDevice(g_screenPixelsPerInchY, tick.position);
        const QRect line(width() - TickLength(tick.size), top + offset, TickLength(tick.size) - 1,
                         1);
        Fill(painter, line, kBlack);
        Fill(painter, line.translated(0, 1), kWhite);
        // A number that would reach past the page's end is left out, though its tick stays. With a
        // page of 1000 pixels and an ascent of 9, a tick at 992 loses its number, as 1001 is over
        // 1000.
        if (!tick.number || offset + metrics.ascent() > pageHeight) continue;
        const QString number = QString::number(*tick.number);
        painter.drawText(right - metrics.horizontalAdvance(number), line.y() + 1 + metrics.ascent(),
                         number);
    }

    painter.fillRect(1, top - 1, width() - 2, kPageBorderWidth,
                     PaletteColor(g_htmlMode.pageBorderColor));
    painter.setPen(PaletteColor(g_htmlMode.pageNumberColor));
    // The number starts where one of three digits would have to start to end at `right`, but not
    // left of pixel 1.
    painter.drawText(std::max(right - kPageNumberDigits * digitWidth, 1),
                     top + 1 + metrics.ascent(), QString::number(page + 1));
}
