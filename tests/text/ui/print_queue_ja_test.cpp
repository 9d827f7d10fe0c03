/*
 * Opens the printer's properties from the print dialog of a CUPS queue and checks that the tab of
 * its options has a Japanese title.
 */
#include <QAbstractButton>
#include <QPrintDialog>
#include <QTabWidget>

#include "support/window/editor_test.h"
#include "support/window/print_server.h"

namespace {

class JapanesePrintQueue : public EditorTest {
protected:
    void SetUp() override {
        if (!server_.Missing().empty()) GTEST_SKIP() << server_.Missing();
        Start();
    }

    PrintServer server_;
};

// Qt has no Japanese for the page of the printer's own options.
TEST_F(JapanesePrintQueue, ThePrintersPropertiesSpeakJapanese) {
    Open("memo.txt", "one");
    // The click opens the second dialog from within the first one's handler, so both are announced
    // before the command.
    ExpectDialog(
        [](QDialog& dialog) { dialog.findChild<QAbstractButton*>("properties")->click(); });
    ExpectDialog([](QDialog& properties) {
        const auto& page = *properties.findChild<QWidget*>("cupsPropertiesPage");
        const auto& tabs = *properties.findChild<QTabWidget*>();
        EXPECT_EQ(tabs.tabText(tabs.indexOf(&page)), "詳細設定");
    });
    ChooseFromMenu(Cmd::Print);
}

}  // namespace
