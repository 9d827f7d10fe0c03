#include <QApplication>
#include <QMenuBar>

#include "app/qt_setup.h"
#include "support/window/editor_test.h"

namespace {

class StartUp : public EditorTest {
protected:
    void SetUp() override {}
};

// The face is looked up on a thread while the program reads its files; the windows must not be
// made, nor a damaged file reported, before it is known.
TEST_F(StartUp, TheFrameAndAMessageAtStartShowTheProgramsFace) {
    const QString face = ProgramFamily();
    QApplication::setFont(QFont("Liberation Serif"));
    ASSERT_NE(QApplication::font().family(), face);
    Home().Write("varno-ja.DAT", "damaged");
    QString messageFace;
    ExpectDialog([&](QDialog& box) { messageFace = box.font().family(); });
    Start();
    EXPECT_EQ(messageFace, face);
    EXPECT_EQ(MainFrame().menuBar()->font().family(), face);
    EXPECT_EQ(QApplication::font().family(), face);
}

}  // namespace
