/*
 * Exercises the operation recorder from both ends: typing and commands are recorded, then played
 * from memory, from a saved file, by shortcut key or through the load dialog, and other records
 * are built by hand. There is one global recorder, and a new recording replaces the last, so tests
 * record something else, such as "-", to prove that a later playback came from a file. Hand-made
 * records carry bad kinds, ids and blocks; a "!" recorded behind one shows that the playback went
 * on.
 */
#include <QPlainTextEdit>
#include <climits>
#include <filesystem>
#include <random>

#include "base/files.h"
#include "custom/ui/automation.h"
#include "custom/ui/custom_test.h"
#include "platform/workspace.h"
#include "shell/model/cabinet.h"
#include "shell/model/customize_data.h"
#include "shell/model/key_assign_table.h"
#include "shell/model/settings.h"
#include "text/model/find_context.h"

namespace {

class Operations : public CustomTest {
protected:
    // The same command starts and stops the recording. The text also goes into the active
    // document, so it counts in later comparisons.
    void RecordTyping(const QString& text) {
        ChooseFromMenu(Cmd::RecordOperations);
        Type(text);
        ChooseFromMenu(Cmd::RecordOperations);
    }
    static void FillSaveDialog(QDialog& dialog, const QString& name, const QString& key) {
        Fill(dialog, "File Name:", name);
        Fill(dialog, "Shortcut Key:", key);
    }
};

TEST_F(Operations, PlayingARecordedRunGivesTheSameResult) {
    const std::string start = Repeat("one two\tthree (four)\r\n    five Six\r\n\r\n", 6);
    const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,     Qt::Key_Down,
                            Qt::Key_Home, Qt::Key_End,   Qt::Key_PageUp, Qt::Key_PageDown};
    const Qt::KeyboardModifiers modifiers[] = {{}, {}, Qt::ShiftModifier, Qt::ControlModifier};
    const Qt::Key edits[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Insert, Qt::Key_Tab,
                             Qt::Key_Escape,    Qt::Key_Return, Qt::Key_X,      Qt::Key_Space};
    const Cmd commands[] = {
        Cmd::Copy,           Cmd::Cut,          Cmd::Paste,        Cmd::Undo,       Cmd::Redo,
        Cmd::InvertCase,     Cmd::JoinLines,    Cmd::TabToSpace,   Cmd::MoveCenter, Cmd::MoveLeft,
        Cmd::ToggleBookmark, Cmd::NextBookmark, Cmd::MatchBracket, Cmd::AddCopy};
    // A fixed seed and plain remainders, instead of a library distribution, give the same 200
    // steps in each run.
    std::mt19937 random(7);
    const auto any = [&](const auto& list) { return list[random() % std::size(list)]; };

    Open("recorded.txt", start);
    SendCommand(Cmd::RecordOperations);
    // Puts known text on the clipboard before a Paste can come up. The copy is part of the
    // recording, so the playback begins by filling the clipboard the same way.
    Press(Qt::Key_End, Qt::ShiftModifier);
    SendCommand(Cmd::Copy);
    for (int step = 0; step < 200; ++step) {
        const Qt::Key key = any(keys);
        Press(key, any(modifiers));
        if (random() % 2 == 0) Press(any(edits));
        if (random() % 2 == 0) SendCommand(any(commands));
    }
    SendCommand(Cmd::RecordOperations);
    const std::string text = ActiveText();
    const CaretInfo caret = ActiveTextView()->GetCaretInfo();
    // Had the steps cancelled each other out, the comparison below would prove little.
    ASSERT_NE(text, start);

    // The Insert key among the edits may have switched this global, and the playback has to begin
    // in the mode the recording began in.
    g_overwriteMode = false;
    Open("played.txt", start);
    ChooseFromMenu(Cmd::PlayOperations);
    EXPECT_EQ(ActiveText(), text);
    EXPECT_EQ(ActiveTextView()->GetCaretInfo(), caret);
}

// Playback sends a text command to the edit window alone, so it must be bound there.
TEST_F(Operations, EveryRecordedTextCommandBelongsToTheEditWindow) {
    // Both ends of a range count: 20 + 1 + 15 + 2 + 2 = 40 commands.
    for (const auto& [first, last] : {std::pair{12, 31}, {36, 36}, {41, 55}, {57, 58}, {60, 61}}) {
        for (int index = first; index <= last; ++index) {
            // A recording's bytes hold an index, not the command id; reading a recording of one
            // record turns it into the id.
            const int id = Recording::FromBytes(Le32({256, index, 0}), 1)->Records().at(0).id;
            EXPECT_TRUE(ActiveEditWindow()->HasOwnCommand(Cmd{id})) << id;
        }
    }
}

TEST_F(Operations, TheMenuAndThePaneFollowTheRecorder) {
    EXPECT_FALSE(QueryCommand(Cmd::PlayOperations).enabled);
    SendCommand(Cmd::RecordOperations);
    Type("ab");
    EXPECT_EQ(QueryCommand(Cmd::RecordOperations).text, "&Stop Recording");
    EXPECT_EQ(MainFrame().StatusBar().PaneText(Pane::Recorder).trimmed(), "Rec 2");
    // Playing while recording adds the two letters played to the recording, 2 + 2 = 4; the play
    // command itself is not counted.
    SendCommand(Cmd::PlayOperations);
    EXPECT_EQ(MainFrame().StatusBar().PaneText(Pane::Recorder).trimmed(), "Rec 4");
    SendCommand(Cmd::RecordOperations);
    EXPECT_EQ(MainFrame().StatusBar().PaneText(Pane::Recorder), "");
    EXPECT_EQ(ActiveText(), "abab");
}

TEST_F(Operations, ABinaryDocumentStopsThePlaybackAndAnotherWindowSkipsTheText) {
    Document& text = Open("a.txt", "");
    SendCommand(Cmd::RecordOperations);
    Type("a");
    SendCommand(Cmd::ReadOnly);
    SendCommand(Cmd::RecordOperations);
    ASSERT_TRUE(text.IsReadOnly());

    Document& binary = Open("a.bin", "\1", {DocMode::Binary});
    SendCommand(Cmd::PlayOperations);
    // With a binary document in front, the playback ends before the recorded ReadOnly, which would
    // otherwise have marked this document.
    EXPECT_FALSE(binary.IsReadOnly());

    binary.OnCloseDocument();
    text.OnCloseDocument();
    SendCommand(Cmd::CloseAll);
    g_operationRecorder.StartRecording();
    // There is no edit window yet, so this text is dropped; FileOpen then brings one, and the text
    // after it has somewhere to go.
    g_operationRecorder.RecordOperation(OperationKind::TypedText, 0, "skipped");
    g_operationRecorder.RecordFrameCommand(Cmd::FileOpen, Nul(Home().Path("a.txt")) + Le32({0}));
    g_operationRecorder.RecordOperation(OperationKind::TypedText, 0, "typed");
    g_operationRecorder.StopRecording();
    g_operationRecorder.Play();
    EXPECT_EQ(ActiveText(), "typed");
}

TEST_F(Operations, ASavedFileIsPlayedByItsKeyAndFromTheLoadDialog) {
    RecordTyping("ab");
    Through(Cmd::SaveOperations, [&](QDialog& dialog) {
        // Each refused attempt leaves the dialog open for the next one: a name with a folder, the
        // plain key A, and F2, which is already assigned.
        FillSaveDialog(dialog, "sub/run", "");
        ExpectMessage("Invalid file name");
        Click(dialog, "OK");
        FillSaveDialog(dialog, "run.mac", "A");
        ExpectRefusal(dialog, "OK", "Shortcut Key:");
        FillSaveDialog(dialog, "run.mac", "F2");
        ExpectMessage("Failed to add. Already assigned");
        Click(dialog, "OK");
        // Entering "f1" ends up as F10, the key that plays the file below and that the load dialog
        // shows.
        FillSaveDialog(dialog, "run.mac", "f1");
        Field<QPlainTextEdit>(dialog, "Comment:").setPlainText("two\nlines");
    });
    EXPECT_THAT(Home().Read("run.mac"), testing::HasSubstr(Nul("two\r\nlines")));

    // This recording replaces the one in memory, so F10 can add "ab" only by reading run.mac.
    RecordTyping("-");
    Press(Qt::Key_F10);
    EXPECT_EQ(ActiveText(), "ab-ab");
    RecordTyping("+");
    Through(
        Cmd::LoadOperations,
        [&](QDialog& dialog) {
            ExpectRefusal(dialog, "OK", "File Name:");
            Pick(dialog, "Operations:", "run");
            EXPECT_EQ(Field<QLineEdit>(dialog, "Shortcut Key:").text(), "F10");
        },
        "Play");
    EXPECT_EQ(ActiveText(), "ab-ab+ab");
}

TEST_F(Operations, AnOkAfterARefusedPlayOnlyLoads) {
    RecordTyping("ab");
    ASSERT_EQ(g_operationRecorder.SaveMacroFile("run", ""), std::nullopt);
    RecordTyping("-");
    Through(Cmd::LoadOperations, [this](QDialog& dialog) {
        Fill(dialog, "File Name:", "none");
        // The refused Play must leave no trace: the OK that follows loads run without playing it,
        // so the text stays "ab-" until the play command.
        ExpectRefusal(dialog, "Play", "File Name:");
        Pick(dialog, "Operations:", "run");
    });
    EXPECT_EQ(ActiveText(), "ab-");
    ChooseFromMenu(Cmd::PlayOperations);
    EXPECT_EQ(ActiveText(), "ab-ab");
}

// The indent after a lone CR LF must not come into the replay where one long text was typed.
TEST_F(Operations, LongTypedTextIsRecordedInPiecesThatReplayAsTyped) {
    g_cabinet.live.form.autoIndent = 1;
    // The first line is 1 + 4093 + 2 = 4096 bytes with its CR LF, and 5000 more bytes follow. Its
    // leading tab is what the automatic indent would copy to the second line.
    const std::string typed = "\t" + Repeat("a", 4093) + "\r\n" + Repeat("b", 5000);
    Open("recorded.txt", "");
    g_operationRecorder.StartRecording();
    ActiveEditWindow()->InsertTyped(typed);
    g_operationRecorder.StopRecording();
    ASSERT_EQ(ActiveText(), typed);

    Open("played.txt", "");
    ChooseFromMenu(Cmd::PlayOperations);
    EXPECT_EQ(ActiveText(), typed);
}

// What Save Operations would refuse to write, nothing plays.
TEST_F(Operations, NoRoadPlaysAFileOutsideTheProgramsFolder) {
    RecordTyping("ab");
    ASSERT_EQ(g_operationRecorder.SaveMacroFile("run", ""), std::nullopt);
    const std::string outside = Home().Write("sub/run.mac", Home().Read("run.mac"));
    // The home folder's own name, for a path that climbs out of the folder and back in: "../" +
    // home + "/sub/run".
    const std::string home = std::filesystem::path(Home().Path("sub")).parent_path().filename();
    ASSERT_FALSE(g_keyAssignTable.Add({FunctionKey(9)}, KeyTarget::Operation("sub/run")));
    g_customizeData.tools = {{{outside}, ToolKind::Operation}};

    // Three roads to the same file: a shortcut key, a user tool and the automation object. The
    // "ab" found in the text afterwards was typed during the recording.
    Press(Qt::Key_F9);
    SendCommand(Cmd::UserTool1);
    CAutoInt().PlayOperation(FromPath("../" + home + "/sub/run"));
    EXPECT_EQ(ActiveText(), "ab");
    EXPECT_EQ(g_operationRecorder.Name(), "");
}

TEST_F(Operations, ReplacingAFileDropsItsKeysOnlyWhenItIsReallyReplaced) {
    const QString question = "Same name file already exists.\nReplace existing file？";
    const auto keys = [] { return g_keyAssignTable.KeysOf(KeyTarget::Operation("run")); };
    RecordTyping("a");
    // Walks the fields by keyboard: the name, Space to tick the first box, a Tab past the next
    // stop, then the key. The result is Ctrl+F11.
    Through(Cmd::SaveOperations, [](QDialog&) { Type("run\t \t\tF11"); });
    Through(
        Cmd::SaveOperations,
        [&](QDialog& dialog) {
            FillSaveDialog(dialog, "run", "A");
            // The replacement is agreed to first and the key refused afterwards, so the file is
            // not replaced and its old key must survive.
            ExpectMessage(question);
            Click(dialog, "OK");
        },
        "Cancel");
    EXPECT_THAT(keys(), testing::ElementsAre(KeyStroke{FunctionKey(11), KeyModifiers::Ctrl}));

    Through(Cmd::SaveOperations, [&](QDialog& dialog) {
        FillSaveDialog(dialog, "run", "F12");
        ExpectMessage(question);
    });
    EXPECT_THAT(keys(), testing::ElementsAre(KeyStroke{FunctionKey(12)}));

    Through(Cmd::SaveOperations, [&](QDialog& dialog) {
        // Both endings are dropped, so this name meets the existing run as well.
        FillSaveDialog(dialog, "run.mac.mac", "");
        ExpectMessage(question);
    });
}

TEST_F(Operations, FilesAreDeletedByCloseAndNotByCancel) {
    for (const char* name : {"a", "b", "c"})
        ASSERT_EQ(g_operationRecorder.SaveMacroFile(name, ""), std::nullopt);
    // Cancel has to come first, since it leaves the files in place for the second round, while
    // Close really deletes them.
    for (const bool close : {false, true}) {
        Through(
            Cmd::LoadOperations,
            [](QDialog& dialog) {
                for (const char* name : {"a", "c"}) {
                    Pick(dialog, "Operations:", name);
                    Click(dialog, "Delete");
                }
                EXPECT_EQ(Items(dialog, "Operations:"), QStringList{"b"});
            },
            close ? "Close" : "Cancel");
        EXPECT_EQ(FileExists(Home().Path("a.mac")), !close);
        EXPECT_EQ(FileExists(Home().Path("c.mac")), !close);
        EXPECT_TRUE(FileExists(Home().Path("b.mac")));
    }
}

// A record whose values its dialog would refuse beeps and changes nothing; the rest is played.
TEST_F(Operations, ARefusedRecordBeepsAndThePlaybackGoesOn) {
    using enum OperationKind;
    struct Refused {
        const char* what;
        OperationKind kind;
        Cmd id;
        std::string block;
    };
    // A block may be cut short, lack its closing zero, or be long enough but hold values out of
    // range. Jump gets 2 bytes in one row and a four-byte -1 in the next; "a/" 130 times is a name
    // of 260 bytes.
    const Refused records[] = {
        {"empty find-box text", FindBox, {}, Nul("")},
        {"over-long find-box text", FindBox, {}, Nul(std::string(81, 'a'))},
        {"find-box text without its end", FindBox, {}, "a"},
        {"find-box text of stray bytes", FindBox, {}, Repeat("\x01", 100)},
        {"short search", FindReplace, {}, Le32({0, 0})},
        {"search of stray bytes", FindReplace, {}, Repeat("\x01", 100)},
        {"short line", TextCommand, Cmd::Jump, Le16({1})},
        {"line -1", TextCommand, Cmd::Jump, Le32({-1})},
        {"short string", TextCommand, Cmd::InsertString, Le32({0, 5}) + "ab"},
        {"string of another length", TextCommand, Cmd::InsertString, Le32({3, 1}) + Nul("x")},
        {"nothing to open", FrameCommand, Cmd::FileOpen, Le32({0})},
        {"no name to save as", FrameCommand, Cmd::FileSaveAs, ""},
        {"name without its end", FrameCommand, Cmd::FileSaveAs, "no end"},
        {"over-long name", FrameCommand, Cmd::FileSaveAs, Nul(Repeat("a/", 130))},
        {"short page layout", FrameCommand, Cmd::PageLayout, Le32({1})},
        {"short search in files", FrameCommand, Cmd::FindInFiles, Le32({0})},
        {"search in files of stray bytes", FrameCommand, Cmd::FindInFiles, Repeat("\x01", 100)},
        {"short extraction", FrameCommand, Cmd::ExtractLines, Le32({1})},
        {"extraction of stray bytes", FrameCommand, Cmd::ExtractLines, Repeat("\x01", 100)},
        {"short conversion", FrameCommand, Cmd::FreeConversion, Le32({1})},
        {"conversion of stray bytes", FrameCommand, Cmd::FreeConversion, Repeat("\x01", 100)},
        {"form of 0 columns", FrameCommand, Cmd::CabinetForm, Repeat(Le32({0}), 13)},
        {"font of 0 points", FrameCommand, Cmd::Fonts, std::string(60, '\0')},
    };
    Open("a.txt", "text");
    const CabinetSettings cabinet = g_cabinet.live;
    const std::size_t documents = MainFrame().GetWorkspace().Documents().size();
    for (const auto& [what, kind, id, block] : records) {
        g_operationRecorder.StartRecording();
        g_operationRecorder.RecordOperation(kind, static_cast<int>(id), block);
        g_operationRecorder.RecordOperation(TypedText, 0, "!");
        g_operationRecorder.StopRecording();
        // Reading the counter clears it, so the next reading counts this playback alone.
        Beeps();
        SendCommand(Cmd::PlayOperations);
        EXPECT_EQ(Beeps(), 1) << what;
        EXPECT_EQ(ActiveText(), "!text") << what;
        // Takes back the "!" so that the next record starts from "text" again.
        SendCommand(Cmd::Undo);
    }
    EXPECT_EQ(g_cabinet.live, cabinet);
    EXPECT_EQ(MainFrame().GetWorkspace().Documents().size(), documents);
    EXPECT_THAT(g_findContext.FindHistory(), testing::ElementsAre());
}

// Whatever a file holds, it does no more than beep.
TEST_F(Operations, NoRecordOfTheEditWindowCrashes) {
    Open("a.txt", "first\r\nsecond\r\n");
    // The zeros are built by count, as a literal would end at its first zero byte. Any four of the
    // 0xFF bytes read as a signed number give -1.
    const std::string blocks[] = {"", "\r", std::string(3, '\0'), "\x81", std::string(64, '\xFF')};
    // 10 kinds, 6 ids and 5 blocks make 300 playbacks. The text is not reset between them, so
    // edits may pile up; the check is that the caret never lies beyond the end of the text.
    for (const int kind : {-1, 16, 23, 25, 26, 256, 272, 288, 304, 305}) {
        for (const int id : {INT_MIN, -3, 0, static_cast<int>(Cmd::Jump),
                             static_cast<int>(Cmd::InsertString), INT_MAX}) {
            for (const std::string& block : blocks) {
                g_operationRecorder.StartRecording();
                g_operationRecorder.RecordOperation(OperationKind{kind}, id, block);
                g_operationRecorder.StopRecording();
                g_operationRecorder.Play();
                EXPECT_LE(ActiveEditWindow()->CaretOffset(), std::ssize(ActiveText()));
            }
        }
    }
}

}  // namespace
