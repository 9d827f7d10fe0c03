// Draws the header and the footer of a printed page, for every kind of document.
#pragma once

#include <QFont>
#include <QRect>

#include "text/model/page_banner.h"

class QPainter;

enum class PageEdge { Top, Bottom };

// In one line, in a band along that edge of `area`.
void DrawPageBanner(QPainter& painter, const QRect& area, PageEdge edge, const QFont& font,
                    BannerAlignment alignment, std::u16string_view text);
