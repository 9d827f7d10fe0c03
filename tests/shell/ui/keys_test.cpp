/*
 * Follows key presses to the commands they stand for, and checks who receives them: the text, the
 * find box or a dialog. Where just the command matters, CommandSpy replaces the command route and
 * notes what is sent instead of carrying it out; elsewhere the commands run and their effect on
 * document, clipboard or menu text is compared. The shared state is g_keyAssignTable, which tests
 * extend directly or through a key file read at the start. A changed key reaches the menu texts
 * when the menus are built or updated.
 */
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>

#include "custom/model/operation_recorder.h"
#include "shell/model/customize_data.h"
#include "shell/model/key_assign_table.h"
#include "shell/ui/find_box.h"
#include "support/window/editor_test.h"
#include "text/ui/view.h"

namespace {

using testing::ElementsAre;

// Takes the place of the whole route, and notes what is sent.
class CommandSpy : public CommandTarget {
public:
    CommandSpy() {
        // Binds the commands of both lists, so that one sent by mistake is noted as well. The
        // lambda keeps its own copy of the id.
        for (const auto* list : {&AssignableMenuCommands(), &AssignableOtherCommands()}) {
            for (const Cmd id : *list)
                commands_.Bind(id, [id](CommandSpy& spy) { spy.sent_.push_back(id); });
        }
        SetCommandRoute([this] { return std::vector<CommandTarget*>{this}; });
    }
    // The route holds a pointer to this object, so it has to be taken back before the object is
    // gone.
    ~CommandSpy() override { SetCommandRoute({}); }

    // Hands over the list and leaves it empty, so a check sees what was sent since the previous
    // one.
    std::vector<Cmd> Take() { return std::exchange(sent_, {}); }

protected:
    const CommandTable& Bindings() const override { return commands_; }

private:
    CommandMap<CommandSpy> commands_;
    std::vector<Cmd> sent_;
};

void PressKeys(const char* text) {
    // Turns a name such as "Ctrl+Shift+C" into a key and its modifiers; the texts used here hold a
    // single combination.
    const QKeyCombination keys = QKeySequence(text)[0];
    Press(keys.key(), keys.keyboardModifiers());
}

QString MenuText(Cmd id) {
    return MainFrame().Menus().FindCommand(MenuSet::Text, id)->text();
}

using KeysTest = EditorTest;

TEST_F(KeysTest, TheBuiltInKeysWorkInTheTextAndInTheFindBox) {
    using enum Cmd;
    const std::pair<const char*, Cmd> keys[] = {{"Ctrl+C", Copy},
                                                {"Ctrl+Shift+C", AddCopy},
                                                {"Ctrl+F", FindWhat},
                                                {"Ctrl+G", FindInFiles},
                                                {"Ctrl+N", FindNext},
                                                {"Ctrl+O", FileOpen},
                                                {"Ctrl+P", FindPrevious},
                                                {"Ctrl+R", Redo},
                                                {"Ctrl+S", FileSave},
                                                {"Ctrl+V", Paste},
                                                {"Shift+Del", Cut},
                                                {"F2", NextBookmark},
                                                {"Ctrl+F2", ToggleBookmark},
                                                {"Shift+F2", PreviousBookmark},
                                                {"F3", NextTextMark},
                                                {"Ctrl+F3", ToggleTextMark},
                                                {"Shift+F3", PreviousTextMark},
                                                {"F5", NextTag},
                                                {"Ctrl+F5", CurrentTag},
                                                {"Shift+F5", PreviousTag},
                                                {"Ctrl+Shift+F5", TagWindow},
                                                {"F6", NextWindowMark},
                                                {"Ctrl+F6", ToggleWindowMark},
                                                {"Shift+F6", PreviousWindowMark},
                                                {"F7", MoveRight},
                                                {"Ctrl+F7", MoveCenter},
                                                {"Ctrl+Ins", Copy},
                                                {"Shift+Ins", Paste},
                                                {"Ctrl+X", Cut},
                                                {"Ctrl+Shift+X", AddCut},
                                                {"Ctrl+Z", Undo}};
    // Put there for the second loop, where Paste really runs and needs a known text.
    QGuiApplication::clipboard()->setText("ab");
    CommandSpy spy;
    for (const auto& [text, id] : keys) {
        PressKeys(text);
        EXPECT_THAT(spy.Take(), ElementsAre(id)) << text;
    }
    // There the edit commands act on the box: two pastes, and an undo of the second.
    MainFrame().FindBox().TakeFocus();
    for (const auto& [text, id] : keys) {
        PressKeys(text);
        // These five are handled by the box itself and must not reach the spy. AddCopy and AddCut
        // are not among them and go the usual way.
        const bool edits = id == Cut || id == Copy || id == Paste || id == Undo || id == Redo;
        EXPECT_EQ(spy.Take(), edits ? std::vector<Cmd>() : std::vector{id}) << text;
    }
    // The order of the table matters: Ctrl+V makes "ab", Shift+Ins "abab", and Ctrl+Z takes the
    // second one back. The copies and cuts in between find no selection, so the clipboard keeps
    // its text.
    EXPECT_EQ(MainFrame().FindBox().Text(), "ab");
}

TEST_F(KeysTest, KeysThatEditALineActOnTheFindBoxAlone) {
    // Both keys now have a menu command, which the find box must take precedence over while it has
    // the focus.
    ASSERT_FALSE(
        g_keyAssignTable.Add({'A', KeyModifiers::Ctrl}, KeyTarget::MenuCommand(Cmd::SelectAll)));
    ASSERT_FALSE(g_keyAssignTable.Add({kKeyDelete, KeyModifiers::Ctrl},
                                      KeyTarget::MenuCommand(Cmd::ClearAllBookmarks)));
    Open("a.txt", "text");
    const TextModel& model = ActiveTextView()->Doc().Model();
    const auto text = [&model] { return std::string(model.Text().View()); };
    // A bookmark and a selection in the document serve as traps: a key that went past the box
    // would clear the one or cut the other.
    SendCommand(Cmd::ToggleBookmark);
    SendCommand(Cmd::SelectAll);
    CFindBoxCombo& box = MainFrame().FindBox();
    box.TakeFocus();
    Type("one two");
    // Each step starts from the text the one before left. After Home, Ctrl+Del removes the word at
    // the caret with its blank, so "one two" becomes "two".
    const std::pair<const char*, const char*> steps[] = {
        {"Ctrl+A", "one two"}, {"Ctrl+X", ""},      {"Ctrl+Z", "one two"}, {"Ctrl+R", ""},
        {"Ctrl+V", "one two"}, {"Home", "one two"}, {"Ctrl+Del", "two"}};
    for (const auto& [keys, shown] : steps) {
        PressKeys(keys);
        EXPECT_EQ(box.Text(), shown) << keys;
    }
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "one two");
    EXPECT_EQ(text(), "text");
    EXPECT_EQ(model.GetMarks().bookmarks.size(), 1U);

    // Back in the document the selection made at the start still stands, so the same key now cuts
    // the whole text.
    Press(Qt::Key_Escape);
    PressKeys("Ctrl+X");
    EXPECT_EQ(text(), "");
}

TEST_F(KeysTest, AltMattersOnlyWithoutCtrlAndDigitsGoByTheirKey) {
    EXPECT_FALSE(
        g_keyAssignTable.Add({'1', KeyModifiers::CtrlShift}, KeyTarget::MenuCommand(Cmd::Tile)));
    CommandSpy spy;
    PressKeys("Alt+F2");
    PressKeys("Ctrl+Alt+C");
    constexpr int kScanCodeOfOne = 10;
    // Shift turns the 1 key into "!", so the event names Key_Exclam and just the scan code tells
    // which key it was. It is built by hand because Press is given no scan code.
    QKeyEvent shiftedOne(QEvent::KeyPress, Qt::Key_Exclam, Qt::ControlModifier | Qt::ShiftModifier,
                         kScanCodeOfOne, 0, 0);
    QCoreApplication::sendEvent(MainFrame().focusWidget(), &shiftedOne);
    // Three presses, two commands: Alt+F2 sends nothing, while Ctrl+Alt+C counts as Ctrl+C.
    EXPECT_THAT(spy.Take(), ElementsAre(Cmd::Copy, Cmd::Tile));
}

TEST_F(KeysTest, ADialogKeepsItsOwnKeys) {
    // Undo has to empty the dialog's own field and not act on the document behind it.
    ExpectDialog([](QDialog& dialog) {
        Type("typed");
        PressKeys("Ctrl+Z");
        EXPECT_EQ(Field<QComboBox>(dialog, "Command:").currentText(), "");
    });
    ChooseFromMenu(Cmd::Run);
}

TEST_F(KeysTest, AKeyOrAToolPlaysItsOperationFile) {
    // The same command starts and ends the recording, so the file holds what was typed between the
    // two calls.
    ChooseFromMenu(Cmd::RecordOperations);
    Type("hi");
    ChooseFromMenu(Cmd::RecordOperations);
    ASSERT_EQ(g_operationRecorder.SaveMacroFile("greet", ""), std::nullopt);
    EXPECT_FALSE(g_keyAssignTable.Add({FunctionKey(9)}, KeyTarget::Operation("greet")));
    g_customizeData.tools = {{{"greet"}, ToolKind::Operation, "Greet"}};

    // The key plays the file once and the tool once more; with the "hi" typed while recording that
    // makes three.
    PressKeys("F9");
    SendCommand(Cmd::UserTool1);
    EXPECT_EQ(ActiveTextView()->Doc().Model().Text().View(), "hihihi");

    // The list opens as the active document. The name is filled up with blanks to 30 characters, 5
    // of "greet" and 25 more, before its key.
    MainFrame().ListKeyAssignments();
    EXPECT_THAT(std::string(ActiveTextView()->Doc().Model().Text().View()),
                testing::HasSubstr("\r\ngreet" + Repeat(" ", 25) + "F9  \r\n"));
}

TEST_F(KeysTest, TheMenusShowTheKeysOfTheKeyFile) {
    EXPECT_EQ(MenuText(Cmd::Copy), "&Copy\tCtrl+C");
    EXPECT_THAT(MenuText(Cmd::NextBookmark).toStdString(), testing::EndsWith("\tF2"));

    // The key file replaces the built-in keys and does not add to them: Copy loses its Ctrl+C, and
    // Ctrl+T now belongs to the first tool.
    Home().Write("varno.key", Le32({288, 1, 200, 'T', 1}) + Le16({1, 32851}) + Padded("", 264));
    Start();
    EXPECT_EQ(MenuText(Cmd::Copy), "&Copy");
    g_customizeData.tools = {{{"make"}, ToolKind::Program, "&Make"}};
    // The tool was set after the menus were made, so its name and key show up once the menu is
    // rebuilt.
    MainFrame().RebuildToolsMenu();
    EXPECT_EQ(MenuText(Cmd::UserTool1), "&Make\tCtrl+T");
}

}  // namespace
