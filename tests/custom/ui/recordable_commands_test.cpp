/*
 * Takes the command indexes 0 to 64 of the recording format, except two, through one cycle:
 * arrange a fixed state, record the command, note the outcome, arrange the same state again, play
 * the recording and compare. Arrange has to undo what the first pass changed, Outcome gathers what
 * is compared, and the recorded bytes travel through the macro file "run", which is also the one
 * played.
 */
#include <QFileDialog>
#include <QLineEdit>

#include "base/files.h"
#include "custom/model/operation_files.h"
#include "custom/ui/custom_test.h"
#include "platform/clipboard.h"
#include "platform/workspace.h"
#include "shell/model/cabinet.h"
#include "shell/model/settings.h"

namespace {

class RecordableCommands : public CustomTest {
protected:
    // Cabinet commands can move g_cabinetPath, so the first path is kept for Arrange to go back
    // to.
    void SetUp() override {
        Start();
        firstCabinet_ = g_cabinetPath;
    }

    // A modified text with marks and a selection, reached from a list of tags, in which every
    // command is enabled.
    void Arrange() {
        for (const DocTemplate* kind : {g_textTemplate, g_fileListTemplate})
            for (const auto& document : kind->Documents()) document->OnCloseDocument();
        g_cabinetPath = firstCabinet_;
        g_cabinet = {};
        g_cabinet.live.fileList = {"/listed"};
        // Saved marks would come back with the next opening.
        g_cabinet.live.form.saveBookmarks = g_cabinet.live.form.saveTextMarks = 0;
        ASSERT_FALSE(g_cabinet.Save({}));
        // Has to follow Save, so that the copy holds the settings made just above.
        Home().Write("other.cab", Home().Read("varno.cab"));
        // Files made in the first pass would otherwise still be there in the second, which must
        // start from the same folder.
        for (const char* name : {"new.cab", "new.txt"}) RemoveFile(Home().Path(name));
        Home().Write("other.txt", "other");

        const std::string path = Home().Write("a.txt", "(One)\ttwo \x82\r\n        three\r\nfour");
        Open("tags.txt", path + "(3): \r\n" + path + "(1): \r\n" + path + "(2): \r\n");
        Press(Qt::Key_Down);
        MainFrame().JumpToTag(Cmd::CurrentTag);
        Type("()");
        SendCommand(Cmd::ToggleBookmark);
        // Inserting and undoing leaves a step for Redo, while the typing before it still leaves
        // one for Undo.
        SendCommand(Cmd::InsertDate);
        SendCommand(Cmd::Undo);
        ActiveEditWindow()->SelectRange(3, 6);
        SendCommand(Cmd::Copy);
        SendCommand(Cmd::ToggleTextMark);
        ActiveEditWindow()->SelectRange(26, 0);
    }

    auto Outcome() {
        QStringList titles;
        for (const auto& document : MainFrame().GetWorkspace().Documents())
            titles << (document->Path().empty() ? "" : document->Title());
        // May be null when the command has left no edit window; shown() dereferences it and is
        // therefore called only behind the null check.
        const CQuenzEV* window = ActiveEditWindow();
        const auto shown = [window] {
            return std::tuple(window->Doc().Path(), ActiveText(), window->CaretOffset(),
                              window->SelectedBytes(), window->Doc().Model().GetMarks(),
                              window->Doc().IsReadOnly(), window->Doc().IsModified());
        };
        return std::tuple(titles, window != nullptr ? std::optional(shown()) : std::nullopt,
                          ClipboardBytes(), g_cabinetPath, Home().Read("a.txt"));
    }

    static void AnswerForCommand(QDialog& dialog, Cmd id) {
        // Qt's own file dialog gives its name field this object name, so one branch serves the
        // commands that ask for a file.
        if (auto* name = dialog.findChild<QLineEdit*>("fileNameEdit")) {
            name->setText(id == Cmd::ChangeCabinet ? "other.cab"
                          : id == Cmd::FileOpen    ? "other.txt"
                                                   : "new.txt");
        } else if (id == Cmd::NewCabinet) {
            Fill(dialog, "Cabinet Name:", "new");
            Fill(dialog, "Document Type:", "C");
        } else if (id == Cmd::FindInFiles) {
            Fill(dialog, "Text to be found:", "three");
            Fill(dialog, "Files to be searched:", "a.txt");
        } else if (id == Cmd::FreeConversion) {
            dialog.findChild<QLineEdit*>()->setText("two");
        } else if (id == Cmd::Jump) {
            Fill(dialog, "Line number:", "3");
        } else if (id == Cmd::InsertString) {
            Fill(dialog, "String:", "> ");
            Click(dialog, "Top of a line");
        }
        dialog.accept();
    }

    // Also leaves the macro file behind that Play("run") reads in the second pass.
    static std::string RecordedBytes() {
        EXPECT_EQ(g_operationRecorder.SaveMacroFile("run", ""), std::nullopt);
        return LoadMacroFile(MakeMacroPath("run")).value().Bytes();
    }

private:
    std::string firstCabinet_;
};

TEST_F(RecordableCommands, EachRecordsItselfAndPlaysWithTheSameOutcome) {
    for (int index = 0; index < 65; ++index) {
        SCOPED_TRACE(index);
        const Cmd id{Recording::FromBytes(Le32({256, index, 0}), 1)->Records().at(0).id};
        // These two are only ever played.
        if (id == Cmd::FileNew || id == Cmd::CabinetColors) continue;
        // Stays in force for both passes. A question with a No button gets No; during playback, a
        // dialog that is not a message box is accepted from two commands only.
        AnswerOtherDialogs([id](QDialog& dialog) {
            const auto* box = qobject_cast<QMessageBox*>(&dialog);
            if (box != nullptr && box->button(QMessageBox::No) != nullptr) Click(dialog, "No");
            if (box != nullptr) return;
            EXPECT_TRUE(!g_operationRecorder.IsPlaying() || id == Cmd::PrintPreview ||
                        id == Cmd::ExtractLines);
            if (!g_operationRecorder.IsPlaying()) AnswerForCommand(dialog, id);
        });

        Arrange();
        g_operationRecorder.StartRecording();
        // The CommonOptions record is written by the settings sheet, so that is the command to
        // send.
        EXPECT_TRUE(SendCommand(id == Cmd::CommonOptions ? Cmd::CommonSettings : id));
        const std::string recorded = RecordedBytes();
        // The index is the second four-byte value of a record. Capping the start lets a recording
        // that is too short fail the comparison instead of making substr throw.
        EXPECT_EQ(recorded.substr(std::min<std::size_t>(recorded.size(), 4), 4), Le32({index}));
        const auto outcome = Outcome();

        // With the recorder on, a command that is really played records itself once more.
        Arrange();
        g_operationRecorder.StartRecording();
        g_operationRecorder.Play("run");
        EXPECT_EQ(RecordedBytes(), recorded + recorded);
        EXPECT_TRUE(Outcome() == outcome);
    }
}

}  // namespace
