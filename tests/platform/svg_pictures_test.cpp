/*
 * Compares icons drawn ahead of use by PicturesAhead with the same icons painted directly, pixel
 * by pixel. Every other picture is asked for through SvgPicture while the drawing may still run;
 * the rest are looked up in QPixmapCache once PicturesAhead is gone. The cache is shared by the
 * whole process, so each test clears it first.
 */
#include "platform/svg_pictures.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <optional>

#include "support/no_threads.h"
#include "support/window/editor.h"

namespace {

// As a picture is painted straight into a pixmap on the screen's thread.
QImage PaintedDirectly(const QString& resource, int side) {
    // The pixmap starts transparent because a new QPixmap has undefined content, which would spoil
    // the comparison.
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QSvgRenderer(resource).render(&painter);
    painter.end();
    return pixmap.toImage();
}

TEST(SvgPictures, ThoseDrawnAheadOnAThreadEqualThosePaintedOnTheScreensThread) {
    StartQt();
    QPixmapCache::clear();
    const QStringList names = QDir(":/icons").entryList({"*.svg"});
    ASSERT_GT(names.size(), 50);
    std::vector<PictureSize> pictures;
    for (const QString& name : names) {
        // Each icon enters twice, so 16 has an even index and 48 an odd one.
        for (const int side : {16, 48}) pictures.push_back({":/icons/" + name, side});
    }
    std::vector<QImage> taken;  // every other one is asked for while they are drawn
    {
        PicturesAhead ahead(pictures);
        for (std::size_t i = 0; i < pictures.size(); i += 2) {
            taken.push_back(SvgPicture(pictures[i].resource, pictures[i].side).toImage());
            // SvgPicture has used up the picture drawn ahead, so a second Take finds nothing.
            EXPECT_EQ(ahead.Take(pictures[i].resource, pictures[i].side), std::nullopt)
                << "given once";
        }
    }
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const auto& [resource, side] = pictures[i];
        QPixmap kept;
        // The key is the resource and the side, as in ":/icons/name.svg/16".
        ASSERT_TRUE(QPixmapCache::find(QString("%1/%2").arg(resource).arg(side), &kept))
            << resource.toStdString();
        const QImage expected = PaintedDirectly(resource, side);
        // Index 4 was the third one taken, taken[2]; odd indices were never asked for and come
        // from the cache.
        EXPECT_EQ(i % 2 == 0 ? taken[i / 2] : kept.toImage(), expected)
            << resource.toStdString() << " at " << side;
        // An equal cacheKey means the very same pixmap, not merely equal pixels.
        EXPECT_EQ(SvgPicture(resource, side).cacheKey(), kept.cacheKey()) << "drawn once";
    }
}

TEST(SvgPictures, WithoutAThreadEachIsDrawnWhenShown) {
    StartQt();
    QPixmapCache::clear();
    const QString resource = ":/icons/" + QDir(":/icons").entryList({"*.svg"}).value(0);
    // An optional lets the object be built while threads are refused and still live after that
    // scope ends.
    std::optional<PicturesAhead> ahead;
    {
        const NoNewThreads noThreads;
        ahead.emplace(std::vector<PictureSize>{{resource, 16}});
    }
    EXPECT_EQ(SvgPicture(resource, 16).toImage(), PaintedDirectly(resource, 16));
    ahead.reset();
}

}  // namespace
