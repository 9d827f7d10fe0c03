// The window bar: a tab for each open text document.
#pragma once

#include <QTabBar>
#include <QToolBar>

class Workspace;

// Follows the documents of `g_textTemplate` and the active view by itself.
class CTabBarCtrl : public QTabBar {
    Q_OBJECT

public:
    CTabBarCtrl(Workspace& workspace, QWidget* parent);

    // -1 while the active window has no tab. A `QTabBar` always has a current one.
    int SelectedTab() const { return hasSelection_ ? currentIndex() : -1; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    QSize tabSizeHint(int index) const override;
    void initStyleOption(QStyleOptionTab* option, int index) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Sync();
    void ActivateTabDocument(int index);

    Workspace& workspace_;
    const bool buttonStyle_;
    bool hasSelection_ = false;
    bool syncing_ = false;
};

// Takes its style from the settings once, when it is created.
class CTabBar : public QToolBar {
    Q_OBJECT

public:
    CTabBar(Workspace& workspace, QWidget* parent);

    CTabBarCtrl& Tabs() const { return *tabs_; }

private:
    CTabBarCtrl* tabs_;
};
