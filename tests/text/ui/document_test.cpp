/*
 * Drives the running editor through opening, saving, closing and Save As, and compares the files
 * on disk, the messages and the state of the document. Expected dialogs and messages are queued
 * before the command that raises them, in the order in which they will appear. Doc() follows the
 * active view, so after each Open it means the newly opened document. Open also writes the given
 * bytes to the named file first, so opening a name again replaces its content.
 */
#include <QLabel>
#include <QLineEdit>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "base/replace_file_hooks.h"
#include "custom/model/operation_recorder.h"
#include "res/strings.h"
#include "res/strings_document.h"
#include "shell/model/program_paths.h"
#include "shell/model/settings.h"
#include "support/window/editor_test.h"
#include "text/model/code_conversion.h"
#include "text/ui/document_save.h"
#include "text/ui/view.h"

namespace {

class DocumentTest : public EditorTest {
protected:
    static CQuenzDoc& Doc() { return ActiveTextView()->Doc(); }
    void ExpectCancelledSaveAs(const QString& proposed) {
        // The name is captured by copy because the handler runs later, when a command opens the
        // dialog, and callers pass temporaries.
        ExpectDialog([=](QDialog& dialog) {
            EXPECT_EQ(dialog.findChild<QLineEdit*>("fileNameEdit")->text(), proposed);
        });
    }
};

TEST_F(DocumentTest, SavesInTheFormatOfItsFileOrInTheChosenOne) {
    // A4 A2 is あ in EUC. In memory the text is Shift_JIS with CR LF, and a plain save turns both
    // back, so only the typed x is new in the file.
    Open("a.txt", "\xA4\xA2\n");
    EXPECT_EQ(Doc().Model().Text().View(), Sjis("あ\r\n"));
    EXPECT_FALSE(Doc().IsModified());
    Type("x");
    SendCommand(Cmd::FileSave);
    EXPECT_EQ(Home().Read("a.txt"), "x\xA4\xA2\n");
    EXPECT_FALSE(Doc().IsModified());

    g_longTitle = 1;
    // Only the line end is filled in, yet b.txt comes out in Shift_JIS: Save As does not take over
    // the EUC of a.txt.
    ExpectFileDialog("b.txt", [](QDialog& dialog) { Fill(dialog, "Enter:", "CR"); });
    SendCommand(Cmd::FileSaveAs);
    EXPECT_EQ(Home().Read("b.txt"), Sjis("xあ\r"));
    EXPECT_EQ(Doc().Format(), FileFormat(TextCode::ShiftJis, LineEnd::Cr));
    EXPECT_EQ(Doc().Title(), FromPath(Home().Path("b.txt")));
}

TEST_F(DocumentTest, AnUntitledDocumentAsksForAName) {
    Type("x");
    // Yes leads on to Save As because there is no path yet. Giving up there must also give up the
    // close, so the document is still open and modified.
    ExpectMessage("Save changes to Untitled1?", QMessageBox::Yes);
    ExpectCancelledSaveAs("Untitled.txt");
    SendCommand(Cmd::FileClose);
    EXPECT_TRUE(Doc().IsModified());
}

TEST_F(DocumentTest, ASaveThatFailsHalfWayLeavesTheOldBytesAndAModifiedDocument) {
    // 5000 bytes, and the x makes 5001 to write against a limit of 2000, so the write breaks off
    // after it has begun.
    const std::string old = Repeat("line\n", 1000);
    Open("a.txt", old);
    Home().Write("b.txt", "other");
    Type("x");
    {
        // The limit lasts until the end of the block and covers both saves: one over the
        // document's own file and one over another existing file.
        const FileSizeLimit limit(2000);
        ExpectMessage(Tr(Str::FailedToSave));
        SendCommand(Cmd::FileSave);
        ExpectMessage(Tr(Str::FailedToSave));
        EXPECT_FALSE(Doc().DoSave(Home().Path("b.txt")));
    }
    EXPECT_EQ(Home().Read("a.txt"), old);
    EXPECT_EQ(Home().Read("b.txt"), "other");
    EXPECT_TRUE(Doc().IsModified());
    // A failed save to b.txt must not make b.txt the document's path.
    EXPECT_EQ(Doc().Path(), Home().Path("a.txt"));
}

TEST_F(DocumentTest, OneThatLacksSomeOfItsFileIsSavedThroughSaveAs) {
    // Lines of 64 bytes, one more than fit: if the maximum were 1000, 1000 / 64 + 1 = 16 lines
    // would make 1024 bytes. The size therefore exceeds the maximum whatever its value.
    const std::string bytes = Repeat(Repeat("a", 63) + "\r", kMaxConvertedSize / 64 + 1);
    Open("a.txt", bytes);
    ExpectCancelledSaveAs("a.txt");
    SendCommand(Cmd::FileSave);
    // Comparing inside EXPECT_TRUE keeps a failure from printing both long texts.
    EXPECT_TRUE(Home().Read("a.txt") == bytes);

    // Once saved under a new name, the document lacks nothing of its file, so the second save
    // below must go through without a dialog.
    ExpectFileDialog("b.txt");
    SendCommand(Cmd::FileSave);
    Type("x");
    SendCommand(Cmd::FileSave);
    EXPECT_TRUE(Home().Read("b.txt").starts_with("xa"));
}

TEST_F(DocumentTest, ASaveThatAsksForANameSaysWhy) {
    // Four bytes for each one of the detection sample, so the single CR LF added in its case lies
    // far behind the sample and the file is taken for one with LF.
    const std::string lines = Repeat("abc\n", kDetectionSampleSize);
    // Each case is a file that a plain save could not give back byte for byte, with the reason
    // that the dialog must show. The second has both a NUL and a lone CR, and the reason about
    // characters is the one given; its explicit length of 10 keeps the NUL from ending the string.
    const struct {
        std::string bytes;
        const char* why;
    } cases[] = {
        {"\xA4\xA2\x8F\xB0\xA1\n",
         "Some characters of the file could not be read as they are, so it is saved under a new "
         "name."},
        {std::string("a\0b\r\nc\rd\r\n", 10),
         "Some characters of the file could not be read as they are, so it is saved under a new "
         "name."},
        {"abc\x1B$B$3$s$K$A$O\x1B(Jxyz\r\n",
         "Some characters of the file could not be read as they are, so it is saved under a new "
         "name."},
        {lines + "a\r\n",
         "The file's line ends would not come back as they were, so it is saved under a new name."},
        {std::string(kMaxTextLength + 1, 'a'),
         "Only part of the file was read, so it is saved under a new name."},
    };
    // Collects the labels that speak of a new name, as all the reasons do. Comparing with a list
    // of one also catches a second reason shown beside the right one.
    const auto reasons = [](const QDialog& dialog) {
        QStringList texts;
        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
            if (label->text().contains("new name")) texts << label->text();
        }
        return texts;
    };
    int file = 0;
    for (const auto& [bytes, why] : cases) {
        // The overlong text raises two messages while it opens, first for its characters and then
        // for its lines, so they are queued ahead of Open.
        if (bytes.size() > kMaxTextLength) {
            ExpectMessage(Tr(Str::OverMaxCharacters));
            ExpectMessage(Tr(Str::OverMaxLines));
        }
        Open("f" + std::to_string(++file) + ".txt", bytes);
        ExpectDialog([&](QDialog& dialog) { EXPECT_EQ(reasons(dialog), QStringList{why}); });
        SendCommand(Cmd::FileSave);
        // The dialog was not given a name, so the file must still hold its own bytes.
        EXPECT_EQ(Home().Read("f" + std::to_string(file) + ".txt"), bytes);
    }
    // The document still open is the last case, the one read in part. Even so, a Save As that the
    // user asked for gives no reason.
    EXPECT_EQ(Doc().Model().Text().View().substr(0, 3), "aaa");
    ExpectDialog([&](QDialog& dialog) { EXPECT_TRUE(reasons(dialog).isEmpty()); });
    SendCommand(Cmd::FileSaveAs);

    Open("gone.txt", "a\r\n");
    // With its file gone, the open document is not written back to the old path but asks for a
    // name.
    std::filesystem::remove(Home().Path("gone.txt"));
    ExpectDialog([&](QDialog& dialog) {
        EXPECT_EQ(reasons(dialog),
                  QStringList{"The file cannot be written, so it is saved under a new name."});
    });
    SendCommand(Cmd::FileSave);

    // The character that could not be read stands in the text as 〓, which is why writing it back
    // would lose the original.
    Open("euc.txt", cases[0].bytes);
    EXPECT_EQ(Doc().Model().Text().View(), Sjis("あ〓\r\n"));
}

TEST_F(DocumentTest, MarksComeBackWithTheFile) {
    Open("a.txt", "one\ntwo\n");
    // The mark goes on the second line, which begins at offset 4 in the file but at 5 in the text
    // with CR LF.
    Press(Qt::Key_Down);
    SendCommand(Cmd::ToggleBookmark);
    SendCommand(Cmd::FileSave);
    SendCommand(Cmd::FileClose);

    // Saving the same file in binary mode in between must not cost the marks of the text mode.
    Open("a.txt", "one\ntwo\n", {.mode = DocMode::Binary});
    SendCommand(Cmd::FileSave);
    SendCommand(Cmd::FileClose);

    Open("a.txt", "one\ntwo\n");
    EXPECT_THAT(Doc().Model().GetMarks().bookmarks, testing::ElementsAre(3));
    SendCommand(Cmd::FileClose);

    // The stored marks belong to the old content, so opening the changed file reports a mismatch.
    ExpectMessage(Tr(Str::AttributeMismatch));
    Open("a.txt", "changed elsewhere\n");
}

TEST_F(DocumentTest, AFailedSaveAsTakesBackOnlyTheFileThatItMade) {
    Type("text");
    // The attribute file takes the document's name with the extension ATR, so a document called
    // a.ATR would share one file with its own attributes.
    ExpectFileDialog("a.ATR");
    ExpectMessage(Tr(Str::AttributeNameTaken));
    SendCommand(Cmd::FileSaveAs);
    EXPECT_FALSE(std::filesystem::exists(Home().Path("a.ATR")));
    EXPECT_TRUE(Doc().IsModified());

    // Removing one that was there would lose it as well as the save.
    Home().Write("b.ATR", "old");
    ExpectFileDialog("b.ATR");
    ExpectMessage("b.ATR already exists.\nDo you want to replace it?", QMessageBox::Yes);
    ExpectMessage(Tr(Str::AttributeNameTaken));
    SendCommand(Cmd::FileSaveAs);
    // The text has replaced the old content, but the save still counts as failed, so the document
    // stays modified.
    EXPECT_EQ(Home().Read("b.ATR"), "text");
    EXPECT_TRUE(Doc().IsModified());
}

TEST_F(DocumentTest, OpeningAConvertedFileWritesNothingThroughALinkPlantedBesideTheProgram) {
    namespace fs = std::filesystem;
    const std::string victim = Home().Write("victim", "mine");
    // Following the link would overwrite the first target, which exists, and create the second,
    // which does not.
    for (const std::string& target : {victim, Home().Path("planted")}) {
        // Removes the link itself, not its target; the second round finds the first link still
        // there, and create_symlink fails on an existing name.
        fs::remove(g_tempFilePath);
        fs::create_symlink(target, g_tempFilePath);
        // The LF must become CR LF, so this file has to be converted on opening.
        Open("a.txt", "a\n");
        EXPECT_EQ(Doc().Model().Text().View(), "a\r\n");
        SendCommand(Cmd::FileClose);
        EXPECT_TRUE(fs::is_symlink(g_tempFilePath)) << target;
    }
    EXPECT_EQ(Home().Read("victim"), "mine");
    EXPECT_FALSE(fs::exists(Home().Path("planted")));
}

TEST_F(DocumentTest, ASaveThatMeetsAStrangersLinkWritesNothingAndAsksForAnotherName) {
    namespace fs = std::filesystem;
    if (geteuid() != 0) GTEST_SKIP() << "needs root to give a link another owner";
    const std::string victim = Home().Write("victim", "mine");
    fs::create_directory(Home().Path("shared"));
    // Writable by everyone with the sticky bit, as /tmp commonly is.
    fs::permissions(Home().Path("shared"), fs::perms{01777});
    const auto plant = [&](const std::string& name, const std::string& target) {
        fs::remove(Home().Path(name));
        fs::create_symlink(target, Home().Path(name));
        // lchown gives away the link itself; chown would follow it and change the owner of the
        // target.
        ASSERT_EQ(lchown(Home().Path(name).c_str(), 65533, 65533), 0);
    };
    const auto refused = [&](const std::string& name) {
        ExpectMessage(Tr(Str::LinkNotFollowed).arg(FromPath(Home().Path(name))));
    };
    // The name is taken and captured by value because the returned handler outlives this call.
    const auto asksAgain = [](std::string name) {
        return [name](QDialog& dialog) {
            EXPECT_TRUE(LabelTexts(dialog).contains(Tr(kForeignLinkReason))) << name;
        };
    };

    // Save As to a name that another user made a link to the user's file.
    plant("shared/report.txt", victim);
    Type("report");
    // The queue follows the user's path: a name, the question about replacing, the refusal, then a
    // second dialog that states the reason and takes another name in the same folder.
    ExpectFileDialog("shared/report.txt");
    ExpectMessage("report.txt already exists.\nDo you want to replace it?", QMessageBox::Yes);
    refused("shared/report.txt");
    ExpectFileDialog("chosen.txt", asksAgain("report"));
    SendCommand(Cmd::FileSaveAs);
    EXPECT_EQ(Home().Read("shared/chosen.txt"), "report");

    // The open file swapped for such a link; its attribute file planted as one to no file yet.
    Open("shared/swapped.txt", "old\n");
    plant("shared/swapped.txt", victim);
    Type("x");
    refused("shared/swapped.txt");
    ExpectDialog(asksAgain("swapped"));
    SendCommand(Cmd::FileSave);
    Open("shared/notes.txt", "notes\n");
    plant("shared/notes.ATR", Home().Path("planted"));
    // A bookmark gives the save something to put into the attribute file, so it meets the link
    // planted there. The link has no target yet, and following it would create one.
    SendCommand(Cmd::ToggleBookmark);
    refused("shared/notes.ATR");
    ExpectDialog(asksAgain("notes"));
    SendCommand(Cmd::FileSave);

    EXPECT_EQ(Home().Read("victim"), "mine");
    EXPECT_FALSE(fs::exists(Home().Path("planted")));
    // The links must be left as they were, neither followed nor replaced.
    for (const char* name : {"shared/report.txt", "shared/swapped.txt", "shared/notes.ATR"}) {
        EXPECT_TRUE(fs::is_symlink(Home().Path(name))) << name;
    }
}

// Another user renames the user's folder away and puts a link of hers to another folder of hers
// in its place, as a group member may in a folder that the group shares.
TEST_F(DocumentTest, ASaveWritesNothingIntoAFolderThatReplacedItsOwn) {
    // The link's target has a file of the same name, so a save that went by the path alone would
    // overwrite it.
    Home().Write("docs/notes.txt", "own text");
    Open("share/work/notes.txt", "shared\n");
    ReplaceFolderBeforeSave("share/work", "share/work.moved", "docs", "notes.txt");
    Type("x");
    SendCommand(Cmd::FileSave);
    EXPECT_EQ(Home().Read("docs/notes.txt"), "own text");
    EXPECT_TRUE(Doc().IsModified());

    // Its own folder, wherever it went, is still the one to save into.
    Open("other.txt", "");
    ExpectFileDialog("share/work.moved/notes.txt");
    ExpectMessage("notes.txt already exists.\nDo you want to replace it?", QMessageBox::Yes);
    SendCommand(Cmd::FileSaveAs);
    Type("y");
    SendCommand(Cmd::FileSave);
    EXPECT_EQ(Home().Read("share/work.moved/notes.txt"), "y");
}

TEST_F(DocumentTest, OpeningAFileThatASaveWasCutOffFromSaysSoAndASaveKeepsTheCopy) {
    namespace fs = std::filesystem;
    // A hard link makes the save overwrite in place, with a copy of its own meanwhile.
    const std::string copy = Home().Write("big.txt.varno-old", "whole old text\n");
    fs::create_hard_link(Home().Write("big.txt", "whole"), Home().Path("twin.txt"));
    ExpectMessage(Tr(Str::SaveWasCutOff).arg(FromPath(Home().Path("big.txt")), FromPath(copy)));
    Open("big.txt", "whole");
    Type("x");
    SendCommand(Cmd::FileSave);
    // The twin shows the new text, so the save wrote into the shared file instead of putting a new
    // one in its place.
    EXPECT_EQ(Home().Read("twin.txt"), "xwhole");
    // The earlier copy may be the only whole text left, so the save must neither reuse nor remove
    // it, nor leave a second one behind.
    EXPECT_EQ(Home().Read("big.txt.varno-old"), "whole old text\n");
    EXPECT_FALSE(fs::exists(Home().Path("big.txt.varno-old-2")));
}

TEST_F(DocumentTest, ASaveThatWaitsTooLongForAnotherProgramSaysSo) {
    const std::string path = Open("held.txt", "old").Path().data();
    // A flock lock belongs to the open file description, so one taken here holds off the editor's
    // own descriptor although both are in one process.
    const int held = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    // Shortens the wait, so the save gives up after 50 ms.
    SetLongestTurn(std::chrono::milliseconds(50));
    Type("x");
    ExpectMessage(Tr(Str::FileHeldByAnother).arg(FromPath(path)));
    SendCommand(Cmd::FileSave);
    close(held);
    EXPECT_EQ(Home().Read("held.txt"), "old");
    EXPECT_TRUE(Doc().IsModified());
}

// The user's text is private; another user planted a valid attribute file for it, open to all.
TEST_F(DocumentTest, TheMarksOfATextGoIntoNoFileOfAnotherUsers) {
    namespace fs = std::filesystem;
    if (geteuid() != 0) GTEST_SKIP() << "needs root to give a file another owner";
    fs::create_directory(Home().Path("tmp"));
    fs::permissions(Home().Path("tmp"), fs::perms{01777});
    const std::string planted =
        Home().Write("tmp/secret.ATR", std::string("Qiv Varno Attribute File 100\r\n\0\0\0\0", 34));
    ASSERT_EQ(chown(planted.c_str(), 65533, 65533), 0);
    fs::permissions(planted, fs::perms{0666});
    Open("tmp/secret.txt", "TOPSECRET\n");
    // Only now does the text become private, while the planted file stays open to all.
    fs::permissions(Home().Path("tmp/secret.txt"), fs::perms{0600});
    SendCommand(Cmd::ToggleBookmark);
    SendCommand(Cmd::FileSave);

    struct stat status {};
    ASSERT_EQ(stat(planted.c_str(), &status), 0);
    // The name now belongs to a file of the user's own, closed to group and others (mask 0077), so
    // the planted one was replaced, not filled.
    EXPECT_EQ(status.st_uid, geteuid());
    EXPECT_EQ(status.st_mode & 0077, 0U);
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(DocumentTest, AReplayedSaveAsChangesThePathOnlyWhenItSaves) {
    // Writing a file into it makes the folder that the recorded Save As needs.
    Home().Write("folder/other", "");
    g_operationRecorder.StartRecording();
    ExpectFileDialog("folder/b.txt");
    SendCommand(Cmd::FileSaveAs);
    g_operationRecorder.StopRecording();

    Open("a.txt", Repeat("a", 100));
    {
        const FileSizeLimit limit(10);
        ExpectMessage(Tr(Str::FailedToSave));
        // Replaying takes the path from the recording, so no file dialog is queued. 100 bytes
        // against a limit of 10 make this first replay fail.
        g_operationRecorder.Play();
    }
    EXPECT_EQ(Doc().Path(), Home().Path("a.txt"));

    // The limit has ended with its block, so the same recording now saves and the path changes.
    g_operationRecorder.Play();
    EXPECT_EQ(Doc().Path(), Home().Path("folder/b.txt"));
    EXPECT_EQ(Home().Read("folder/b.txt"), Repeat("a", 100));
}

}  // namespace
