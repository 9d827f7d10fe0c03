// The fixture of window tests: the running editor, and a user who answers its dialogs.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QMenu>
#include <QMessageBox>
#include <QStringList>
#include <QTest>
#include <deque>
#include <functional>

#include "platform/messages.h"
#include "platform/qt_text.h"
#include "support/bytes.h"
#include "support/window/editor.h"

void PrintTo(const QString& text, std::ostream* out);

// Widgets are found by the text that the user sees, without its "&", among those that are shown.
// The field beside a label, or the button with that text; throws when there is none.
QWidget& FindWidget(const QWidget& window, const QString& label);
template <class Widget>
Widget& Field(const QWidget& window, const QString& label) {
    return dynamic_cast<Widget&>(FindWidget(window, label));
}
// Replaces the text of an edit, a number or an editable combo box, or picks the item of that text.
void Fill(const QWidget& window, const QString& label, const QString& text);
void Click(const QWidget& window, const QString& button);
// The texts of all its labels, such as the line that says why a dialog asks.
QStringList LabelTexts(const QWidget& window);
// Brings a sheet's page to the front.
void ShowPage(const QWidget& sheet, const QString& title);

// To the widget that has the focus.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
// "\n" is Enter. Characters outside ASCII come through the input method.
void Type(const QString& text);
// Opens the menus of the menu bar down to the command's item and chooses it.
void ChooseFromMenu(Cmd id);
// Clicks the item of an open menu with the mouse.
void ClickMenuItem(QMenu& menu, const QString& item);

// Each test runs in a process of its own. A modal dialog that was not expected fails the test.
class EditorTest : public testing::Test, public RunningEditor, private QObject {
protected:
    EditorTest();
    // Starts the editor. To prepare its files first, override this and call `Start` in the test.
    void SetUp() override { Start(); }
    void TearDown() override;

    // Say beforehand, in order, which modal dialogs will open. One that `use` leaves open is
    // cancelled.
    void ExpectDialog(std::function<void(QDialog&)> use);
    void ExpectMessage(const QString& text, QMessageBox::StandardButton answer = QMessageBox::Ok);
    // Lets `prepare` set the dialog's other choices, enters the name and accepts.
    void ExpectFileDialog(const std::string& name, std::function<void(QDialog&)> prepare = {});
    // Renames the home's folder `folder` to `moved` and puts a link to `target` in its place, as
    // another user may where she can write. The next save of `file` in it is to say so and ask for
    // a name, which is cancelled.
    void ReplaceFolderBeforeSave(const std::string& folder, const std::string& moved,
                                 const std::string& target, const std::string& file);
    // For all the dialogs beyond the expected ones.
    void AnswerOtherDialogs(std::function<void(QDialog&)> use) { otherDialogs_ = std::move(use); }

    // Writes the file into the home and opens it.
    Document& Open(const std::string& name, std::string_view bytes,
                   const OpenRequest& request = {});
    // The beeps since the last call.
    int Beeps();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Answer(QDialog& dialog);

    std::deque<std::function<void(QDialog&)>> expected_;
    std::function<void(QDialog&)> otherDialogs_;
    int beeps_ = 0;
};
