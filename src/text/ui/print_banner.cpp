/*
 * Draws a single line of banner text, in a band that is cut from the given area and sized by the
 * font.
 */
#include "text/ui/print_banner.h"

#include <QPainter>

namespace {

Qt::Alignment ToQtAlignment(BannerAlignment alignment) {
    if (alignment == BannerAlignment::Center) return Qt::AlignHCenter;
    return alignment == BannerAlignment::Right ? Qt::AlignRight : Qt::AlignLeft;
}

}  // namespace

void DrawPageBanner(QPainter& painter, const QRect& area, PageEdge edge, const QFont& font,
                    BannerAlignment alignment, std::u16string_view text) {
    if (area.isEmpty()) return;
    // The font stays set on the painter afterwards, so a caller that draws more text must set its
    // own.
    painter.setFont(font);
    const int textHeight = painter.fontMetrics().height();
    QRect band = area;
    // A text height of 20 gives a band of 25. The height must be set before moveBottom, which
    // keeps it and shifts the band.
    band.setHeight(textHeight + textHeight / 4);
    if (edge == PageEdge::Bottom) band.moveBottom(area.bottom());
    painter.drawText(band, ToQtAlignment(alignment).toInt() | Qt::AlignVCenter | Qt::TextSingleLine,
                     QString::fromUtf16(text.data(), std::ssize(text)));
}
