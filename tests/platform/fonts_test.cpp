#include "platform/fonts.h"

#include "platform/qt_text.h"

#include "support/window/editor_test.h"

namespace {

using Fonts = EditorTest;

// A face that is drawn on a widget takes what it leaves unset from the widget's, and the program's
// windows are in a Japanese face in the Japanese program.
TEST_F(Fonts, OnlyAJapaneseFaceIsDrawnWithItsOwnHintsWhereverItIsDrawn) {
    const QFont windowFace = CreateTableFont(TableFace::PGothic, 9);
    const struct {
        const char* face;
        QFont::HintingPreference hints;
    } cases[] = {
        {"ＭＳ ゴシック", QFont::PreferFullHinting},
        {"IPAPMincho", QFont::PreferFullHinting},
        {"Arial", QFont::PreferDefaultHinting},
        {"Liberation Mono", QFont::PreferDefaultHinting},
    };
    for (const auto& [face, hints] : cases) {
        LogFont logFont;
        logFont.faceName = ToBytes(QString(face), CodePage::ShiftJis932);
        const QFont font = ToQFont(logFont, 96);
        EXPECT_EQ(font.hintingPreference(), hints) << font.family().toStdString();
        EXPECT_EQ(font.resolve(windowFace).hintingPreference(), hints)
            << font.family().toStdString();
    }

    QFont program = QApplication::font();
    program.setFamily("IPAPGothic");
    UseFaceHints(program);
    EXPECT_EQ(program.hintingPreference(), QFont::PreferFullHinting);
}

}  // namespace
