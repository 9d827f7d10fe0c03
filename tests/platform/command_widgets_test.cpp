#include "platform/command_widgets.h"

#include <gtest/gtest.h>

#include <QTest>

#include "support/window/editor.h"

namespace {

TEST(CommandMenus, AMnemonicGoesOnlyToTheEnabledItemsThatHaveIt) {
    StartQt();
    CommandMenu menu;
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
