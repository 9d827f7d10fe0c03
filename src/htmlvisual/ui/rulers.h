// The rulers of a visual page: its width across the top, and each of its pages down the side.
#pragma once

#include <QWidget>
#include <vector>

class CHtwEV;

// In 0.1 mm.
inline constexpr int kHtwRulerHeight = 40;
inline constexpr int kHtwLineBarWidth = 55;

// Each is a sibling of its edit window, and takes its origin from where that stands.
class CHtwRulerBar final : public QWidget {
public:
    explicit CHtwRulerBar(CHtwEV& window);

private:
    void paintEvent(QPaintEvent* event) override;
    void DrawScale(QPainter& painter, int origin) const;
    void SetCaretPos(int x);

    const CHtwEV& window_;
    int mark_ = 0;  // in the page
};

class CHtwLineBar final : public QWidget {
public:
    explicit CHtwLineBar(CHtwEV& window);

private:
    void paintEvent(QPaintEvent* event) override;
    void DrawScale(QPainter& painter, int page, int top) const;
    void SetCaretPos(int y);
    // Repaints when an edit has moved the top of a page.
    void FollowPages();

    const CHtwEV& window_;
    int mark_ = 0;  // in the document
    std::vector<int> pageTops_;
};
