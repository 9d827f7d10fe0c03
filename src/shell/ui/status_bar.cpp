/*
 * Shows a row of fixed-width panes at the right and, at the left, a message or a progress label
 * with blocks. `SetPaneTextCached` hands the message to `QStatusBar` and other texts to a
 * `StatusPane`. Progress has no widget of its own: `ShowProgressLabel` starts it,
 * `ShowProgressBlock` sets the number of blocks, `paintEvent` draws them on the bar itself, and
 * `ClearProgress` ends it by emptying the label.
 */
#include "shell/ui/status_bar.h"

#include <QFrame>
#include <QPaintEvent>
#include <QPainter>

#include "platform/fonts.h"
#include "platform/qt_text.h"

// Unlike a label, it never asks for a new layout when its text changes.
class StatusPane : public QFrame {
public:
    StatusPane(const QString& widestText, const QFont& font) {
        setFrameStyle(Panel | Sunken);
        const QFontMetrics metrics(font);
        // The sample text alone decides the size, so a longer text is cut off and does not move
        // the neighbouring panes.
        setFixedSize(metrics.horizontalAdvance(widestText) + 8, metrics.height() + 2);
        // Qt no longer clears the background, so `paintEvent` has to fill the whole area that it
        // is asked for.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    const QString& Text() const { return text_; }
    void SetText(const QString& text) {
        if (std::exchange(text_, text) != text) update(contentsRect());
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), palette().window());
        painter.drawText(contentsRect(), Qt::AlignCenter, text_);
        // A new text updates only the inside of the pane; the frame is drawn when the area reaches
        // beyond that.
        if (!contentsRect().contains(event->rect())) drawFrame(&painter);
    }

private:
    QString text_;
};

namespace {

constexpr int kProgressMargin = 10;
constexpr int kBlockGap = 2;

// The texts that give the panes after the message their widths.
constexpr Phrase kPaneWidths[] = {{"XXXXX"}, {"XXX"}, {"XXX"},  {"SJIS"},
                                  {"CRLF"},  {"OVR"}, {"READ"}, {"Playing 0000", "記録中 0000"}};

}  // namespace

CMainStatusBar::CMainStatusBar(QWidget* parent) : QStatusBar(parent) {
    setFont(CreateTableFont(g_englishMode ? TableFace::Arial : TableFace::Gothic, 10));
    setSizeGripEnabled(false);
    // `kPaneWidths` must keep the order of the `Pane` values after `Message`, because `PaneAt`
    // finds a pane by its number.
    for (std::size_t i = 0; i < panes_.size(); ++i) {
        addPermanentWidget(panes_[i] = new StatusPane(Tr(kPaneWidths[i]), font()));
    }
    if (g_englishMode) {
        PaneAt(Pane::Code).hide();
        PaneAt(Pane::LineEnd).hide();
    }
}

StatusPane& CMainStatusBar::PaneAt(Pane pane) const {
    // `Message` is 0 and has no pane, so `Line`, which is 1, is `panes_[0]`. For `Message` the
    // index would wrap round to a huge number and `at` would throw.
    return *panes_.at(static_cast<std::size_t>(pane) - 1);
}

void CMainStatusBar::SetPaneTextCached(Pane pane, const QString& text) {
    if (pane == Pane::Message) {
        showMessage(text);
    } else {
        PaneAt(pane).SetText(text);
    }
}

QString CMainStatusBar::PaneText(Pane pane) const {
    return pane == Pane::Message ? currentMessage() : PaneAt(pane).Text();
}

// A column from 1000 on is split over two panes: 12345 shows as "012" and "345", while 45 shows as
// "045" and a blank.
void CMainStatusBar::ShowPosition(int line, int column) {
    constexpr int kPaneLimit = 1000;
    const bool wide = column >= kPaneLimit;
    SetPaneTextCached(Pane::Line, QString::asprintf("%.5d", line));
    SetPaneTextCached(Pane::Column,
                      QString::asprintf("%.3d", wide ? column / kPaneLimit % kPaneLimit : column));
    SetPaneTextCached(Pane::ColumnLow, wide ? QString::asprintf("%.3d", column % kPaneLimit) : " ");
}

void CMainStatusBar::ShowProgressLabel(const QString& label) {
    clearMessage();
    progressLabel_ = label;
    // -1 makes `progressBlocks_` 0, so the label stands alone at first.
    ShowProgressBlock(-1);
}

void CMainStatusBar::ShowProgressBlock(int n) {
    progressBlocks_ = n + 1;
    // Unlike `update`, this paints before it returns, so the blocks appear even while the caller
    // keeps the event loop from running.
    repaint();
}

void CMainStatusBar::ClearProgress() {
    progressLabel_.clear();
    update();
}

void CMainStatusBar::paintEvent(QPaintEvent* event) {
    QStatusBar::paintEvent(event);
    if (progressLabel_.isEmpty()) return;
    QPainter painter(this);
    // The area starts at 10 and is 20 narrower than the x of the `Line` pane, which leaves a
    // margin of 10 at both ends.
    const QRect area(kProgressMargin, 0, PaneAt(Pane::Line).x() - 2 * kProgressMargin, height());
    painter.setClipRect(area);
    painter.drawText(area, Qt::AlignVCenter, progressLabel_);

    const QFontMetrics metrics = fontMetrics();
    const int side = metrics.height() - 1;
    QRect block(area.x() + metrics.horizontalAdvance(progressLabel_) + metrics.averageCharWidth(),
                (height() - side) / 2, side, side);
    for (int i = 0; i < progressBlocks_ && block.x() < area.right(); ++i) {
        painter.fillRect(block, ToQColor(kBlue));
        block.translate(side + kBlockGap, 0);
    }
}
