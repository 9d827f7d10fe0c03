// Menus and toolbars whose items send commands and show their state.
#pragma once

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QPointer>
#include <QToolBar>
#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "base/command_ids.h"
#include "res/menus.h"

// The picture res/icons/<name>.svg, and the file that it is drawn from.
QIcon NamedIcon(const char* name);
QString IconResource(const char* name);
// Null for a command without a picture.
QIcon CommandIcon(Cmd id);
const char* CommandIconName(Cmd id);
// The second line of the command's prompt.
QString CommandToolTip(Cmd id);

inline constexpr int kToolbarIconSide = 16;
// The sizes of a window's icon that the window manager is offered.
inline constexpr std::array kWindowIconSides = {16, 48};

// Puts off the deletion of an item, or of a menu, while a command chosen there runs. Closing a
// right-button menu asks for its deletion, and filling a menu anew for that of its old items; the
// event loop of a dialog that the command opens would carry it out under the command and under the
// menu's own handling of the click.
class DeletionHold {
public:
    void Take() { ++count_; }
    void Release(QObject& holder);
    // True when `event` asks for a deletion that has to wait for the last release.
    bool Defers(const QEvent& event);

private:
    int count_ = 0;
    bool pending_ = false;
};

// Takes its text, prompt, tool tip and icon from the command's row.
class CommandAction : public QAction {
    Q_OBJECT

public:
    CommandAction(Cmd id, QObject* parent);

    Cmd Id() const { return id_; }
    // The text without the key that a menu shows beside it.
    const QString& Label() const { return label_; }
    void SetLabel(const QString& label);
    void SetKeyText(const QString& keyText);
    // Asks the route whether the command is enabled and checked.
    void Refresh();

protected:
    bool event(QEvent* event) override;

private:
    // The item and the menus that hold it, while its command runs.
    class Run {
    public:
        explicit Run(CommandAction& item);
        ~Run();
        Run(const Run&) = delete;
        Run& operator=(const Run&) = delete;

    private:
        std::vector<std::pair<QPointer<QObject>, DeletionHold*>> holders_;
    };

    void ShowText(const QString& label);

    Cmd id_;
    QString label_;
    QString keyText_;
    DeletionHold deletionHold_;
};

// Refreshes its items each time it opens.
class CommandMenu : public QMenu {
    Q_OBJECT

public:
    explicit CommandMenu(QWidget* parent = nullptr);
    // The items of the popup are made when they are first needed: as the menu is about to open, or
    // when a command is looked for in it. Its title is there at once.
    CommandMenu(const MenuItem& popup, QWidget* parent);

    CommandAction* AddCommand(Cmd id);
    // Looks in the submenus too.
    CommandAction* FindCommand(Cmd id) const;
    // Whether this menu or a submenu has the command, without making the items for it.
    bool Holds(Cmd id) const;
    // Makes the items now, if they are not there yet.
    void Build();
    bool IsBuilt() const { return !pending_; }
    // Runs once the items are there; at once when they are.
    void WhenBuilt(std::function<void(CommandMenu&)> then);

    QSize sizeHint() const override;

    // Gives the first commands of `range` these labels and puts them where the range stands now; an
    // empty label is a separator. With no labels, the first command stays with the text of its row.
    // Does nothing when neither this menu nor a submenu has the range.
    void FillRange(CommandRange range, const QStringList& labels);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class CommandAction;

    bool PressMnemonic(const QKeyEvent& event);

    std::optional<MenuItem> pending_;
    std::function<void(CommandMenu&)> built_;

    DeletionHold deletionHold_;
};

// Refreshes its buttons whenever the program becomes idle.
class CommandToolBar : public QToolBar {
    Q_OBJECT

public:
    CommandToolBar(const QString& title, QWidget* parent);

    CommandAction* AddCommand(Cmd id);
    void Refresh();
};
