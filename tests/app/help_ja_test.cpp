/*
 * Opens the help with F1 and compares its browser's font with the system's general font.
 */
#include <QFontDatabase>
#include <QFontMetrics>
#include <QTextBrowser>

#include "support/window/editor_test.h"

namespace {

using Help = EditorTest;

TEST_F(Help, TheJapaneseGuideIsInAJapaneseFaceWithLinesAsTallAsTheEnglish) {
    Press(Qt::Key_F1);
    const auto* browser = DialogOwner()->findChild<QTextBrowser*>();
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->font().family(), "IPAPGothic");
    const int english =
        QFontMetrics(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).height();
    const int japanese = QFontMetrics(browser->font()).height();
    // At an English height of 17 pixels, 17 and 18 pass.
    EXPECT_GE(japanese, english);
    EXPECT_LE(japanese, english + 1);
}

}  // namespace
