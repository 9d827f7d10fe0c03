/*
 * Checks how long the items and menus of a CommandMenu live while a command runs, and how its
 * mnemonics choose among items. Target stands in for a window: it binds one command and makes
 * itself the whole command route.
 */
#include "platform/command_widgets.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "platform/commands.h"
#include "support/window/editor.h"

namespace {

class Target : public CommandTarget {
public:
    explicit Target(std::function<void()> run) {
        table_.Bind(Cmd::FileNew, [run = std::move(run)](Target&) { run(); });
        SetCommandRoute([this] { return std::vector<CommandTarget*>{this}; });
    }
    // The route's function holds this object's address, so it must be cleared before the object
    // goes.
    ~Target() override { SetCommandRoute({}); }

protected:
    const CommandTable& Bindings() const override { return table_; }

private:
    CommandMap<Target> table_;
};

// As the event loop of a dialog does.
void RunDialog() {
    QDialog dialog;
    // The timer fires once exec() has started its loop, so the dialog closes by itself after
    // events have been handled.
    QTimer::singleShot(0, &dialog, &QDialog::accept);
    dialog.exec();
}

TEST(CommandMenus, AnItemAndItsMenusOutliveTheDialogOfItsCommand) {
    StartQt();
    auto* menu = new CommandMenu;
    auto* submenu = new CommandMenu(menu);
    // A QPointer turns null when its object is deleted, so the checks never touch a dead item or
    // menu.
    const QPointer<CommandAction> item = submenu->AddCommand(Cmd::FileNew);
    const QPointer<QMenu> menus[] = {menu, submenu};
    bool alive = false;
    const Target target([&] {
        item->deleteLater();
        menu->deleteLater();
        RunDialog();
        // Recorded inside the command, after a nested event loop that could have carried out the
        // deletions requested above.
        alive = item != nullptr && menus[0] != nullptr && menus[1] != nullptr;
    });
    item->trigger();
    EXPECT_TRUE(alive);
    // Once the command has returned, the postponed deletions must really take place.
    Settle();
    EXPECT_EQ(item, nullptr);
    EXPECT_EQ(menus[0], nullptr);
}

TEST(CommandMenus, AMnemonicGoesOnlyToTheEnabledItemsThatHaveIt) {
    StartQt();
    CommandMenu menu;
    // Shares the T key but is disabled, so the first press below must pass over it to "Insert".
    menu.addAction("Cu&t")->setEnabled(false);
    QMenu* insert = menu.addMenu("Inser&t");
    insert->addAction("&Date");
    QAction* top = menu.addAction("&Top");
    QAction* open = menu.addAction("&Open");
    int opened = 0;
    QObject::connect(open, &QAction::triggered, [&] { ++opened; });
    menu.popup({0, 0});
    Settle();

    // Two enabled items share the key, and take turns.
    QTest::keyClick(&menu, Qt::Key_T);
    EXPECT_EQ(menu.activeAction(), insert->menuAction());
    QTest::keyClick(&menu, Qt::Key_T);
    EXPECT_EQ(menu.activeAction(), top);
    // While two items share the key, a press only highlights the submenu's item and does not open
    // it.
    EXPECT_FALSE(insert->isVisible());

    // One alone is chosen at once.
    top->setEnabled(false);
    QTest::keyClick(&menu, Qt::Key_T);
    Settle();
    EXPECT_TRUE(insert->isVisible());
    insert->close();
    QTest::keyClick(&menu, Qt::Key_O);
    Settle();
    EXPECT_EQ(opened, 1);
}

}  // namespace
