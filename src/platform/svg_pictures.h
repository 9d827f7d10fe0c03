// Our SVG pictures as pixmaps of a given side, each drawn once and kept for the run. Those that the
// first window shows can be drawn ahead on a thread of their own while the window is being built.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <future>
#include <optional>
#include <thread>
#include <vector>

// For the GUI thread; `resource` is the picture's file, such as ":/icons/new.svg".
QPixmap SvgPicture(const QString& resource, int side);

// Drawn on any thread, as `SvgPicture` draws it.
QImage DrawSvgPicture(const QString& resource, int side);

struct PictureSize {
    QString resource;
    int side;
};

// While it lives, these pictures are drawn on a thread in their order, and `SvgPicture` waits for
// one that it is asked for before its turn. Those that nobody asked for are kept when it ends.
// One at a time, made and ended on the GUI thread.
class PicturesAhead {
public:
    explicit PicturesAhead(std::vector<PictureSize> pictures);
    ~PicturesAhead();
    PicturesAhead(const PicturesAhead&) = delete;
    PicturesAhead& operator=(const PicturesAhead&) = delete;

    // Null unless it holds this one, which it then gives away.
    std::optional<QImage> Take(const QString& resource, int side);

private:
    struct Picture {
        PictureSize size;
        std::promise<QImage> drawn;
        std::future<QImage> image = drawn.get_future();
    };

    std::vector<Picture> pictures_;
    std::jthread drawer_;
};
