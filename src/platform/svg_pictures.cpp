/*
 * Draws SVG files into square images and keeps them as pixmaps in Qt's global cache. A request
 * looks in that cache first, then among the pictures that a worker thread draws ahead, and draws
 * the picture itself only when neither has it. The worker handles QImage alone, since pixmaps
 * belong to the GUI thread, and hands over each result through a promise.
 */
#include "platform/svg_pictures.h"

#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <exception>
#include <optional>

#include "base/threads.h"

namespace {

PicturesAhead* g_picturesAhead = nullptr;

QString CacheKey(const QString& resource, int side) {
    return QString("%1/%2").arg(resource).arg(side);
}

// A picture without a transparent pixel stays in the format of the others, as it was drawn.
QPixmap Kept(QImage&& image) {
    return QPixmap::fromImage(std::move(image), Qt::NoOpaqueDetection);
}

}  // namespace

QImage DrawSvgPicture(const QString& resource, int side) {
    // The format that a pixmap with transparency has, so that making one of it copies nothing.
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the drawing may leave some of them untouched.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QSvgRenderer(resource).render(&painter);
    return image;
}

QPixmap SvgPicture(const QString& resource, int side) {
    const QString key = CacheKey(resource, side);
    QPixmap picture;
    if (side <= 0 || QPixmapCache::find(key, &picture)) return picture;
    std::optional<QImage> ahead;
    if (g_picturesAhead != nullptr) ahead = g_picturesAhead->Take(resource, side);
    picture = Kept(ahead ? *std::move(ahead) : DrawSvgPicture(resource, side));
    QPixmapCache::insert(key, picture);
    return picture;
}

PicturesAhead::PicturesAhead(std::vector<PictureSize> pictures) : pictures_(pictures.size()) {
    for (std::size_t i = 0; i < pictures.size(); ++i) pictures_[i].size = std::move(pictures[i]);
    // The sizes are in place before the thread starts and the vector is not resized while it runs,
    // so neither side needs a lock.
    drawer_ = ThreadIfAny([this] {
        for (Picture& picture : pictures_) {
            try {
                picture.drawn.set_value(DrawSvgPicture(picture.size.resource, picture.size.side));
            } catch (...) {
                // An exception that left the thread would end the program; stored here, it comes
                // out of `get`.
                picture.drawn.set_exception(std::current_exception());
            }
        }
    });
    // Without a thread, each picture is drawn when it is first shown.
    if (!drawer_.joinable()) pictures_.clear();
    g_picturesAhead = this;
}

PicturesAhead::~PicturesAhead() {
    g_picturesAhead = nullptr;
    if (drawer_.joinable()) drawer_.join();
    for (Picture& picture : pictures_) {
        if (!picture.image.valid()) continue;
        const QString key = CacheKey(picture.size.resource, picture.size.side);
        QPixmap ignored;
        if (!QPixmapCache::find(key, &ignored))
            QPixmapCache::insert(key, Kept(picture.image.get()));
    }
}

std::optional<QImage> PicturesAhead::Take(const QString& resource, int side) {
    for (Picture& picture : pictures_) {
        if (picture.image.valid() && picture.size.side == side &&
            picture.size.resource == resource) {
            // Blocks until the thread has drawn it. `get` leaves the future invalid, which marks
            // the picture as taken.
            return picture.image.get();
        }
    }
    return std::nullopt;
}
