/*
 * Drives the whole editor as a user would, to check how documents open, how they close and how
 * they come back at the next start. A test sets up the dialogs and messages it expects before the
 * action that brings them up, then reads the outcome from the template's document list, the active
 * view, the beeps or the files in its home folder. The start-up tests go round in a circle: Exit
 * writes the cabinet and the settings, a test may change these files, and Start reads them again.
 */
#include <QCheckBox>
#include <QDropEvent>
#include <QEventLoop>
#include <QListWidget>
#include <QMimeData>
#include <QTimer>
#include <filesystem>

#include "app/logout.h"
#include "base/files.h"
#include "base/paths.h"
#include "platform/child_frame.h"
#include "platform/workspace.h"
#include "shell/model/cabinet.h"
#include "shell/model/settings.h"
#include "support/window/editor_test.h"
#include "text/ui/edit_window.h"
#include "text/ui/view.h"

namespace {

using testing::ElementsAre;

// Keeps the order of the template's list, which the tests expect to be the order of opening.
std::vector<QString> Titles() {
    std::vector<QString> titles;
    for (const auto& document : g_textTemplate->Documents()) titles.push_back(document->Title());
    return titles;
}

// The active view has to be a text or hex view, since the pointer is not tested here.
CQuenzDoc& ActiveDoc() {
    return ActiveTextView()->Doc();
}

using Opening = EditorTest;

TEST_F(Opening, TheFirstBytesDecideTheKind) {
    // The cases sit on both sides of a limit: a bare html tag of six bytes is not yet HTML, while
    // one more byte makes it so in whatever case the tag is, and \x1A turns a file binary where
    // \x1B does not.
    const struct {
        std::string bytes;
        DocMode mode;
        bool html;
    } cases[] = {{"<html>", DocMode::Text, false},
                 {"<hTmL>x", DocMode::Text, true},
                 {"an escape \x1B is text", DocMode::Text, false},
                 {"an end mark \x1A is not", DocMode::Binary, false}};
    for (const auto& [bytes, mode, html] : cases) {
        ExpectFileDialog(Home().Write("file", bytes));
        Press(Qt::Key_O, Qt::ControlModifier);
        EXPECT_EQ(ActiveDoc().Title(), "file");
        EXPECT_EQ(ActiveDoc().Mode(), mode) << bytes;
        EXPECT_EQ(ActiveDoc().IsHtml(), html) << bytes;
        // The rounds share one file name, and a document left open would be activated instead of
        // read again.
        ChooseFromMenu(Cmd::FileClose);
    }
}

TEST_F(Opening, TheDialogTakesTenFilesAndItsChoices) {
    std::string names;
    // From a to k makes eleven names, one more than the dialog takes.
    for (char name = 'a'; name <= 'k'; ++name) {
        Home().Write(std::string(1, name) + ".txt", "text");
        names += std::string{'"', name} + ".txt\" ";
    }
    ExpectFileDialog(names, [&](QDialog& dialog) {
        Fill(dialog, "Use:", "Cabinet File");
        EXPECT_EQ(MainFrame().StatusBar().PaneText(Pane::Message),
                  "Current Cabinet : " + FromPath(Home().Path("varno.cab")));
        Fill(dialog, "Use:", "Binary File");
        Click(dialog, "Read Only");
    });
    ChooseFromMenu(Cmd::FileOpen);
    // Untitled1 and the ten files from a to j; k is left out, so j.txt is the last one opened and
    // the active one.
    EXPECT_EQ(Titles().size(), 11U);
    EXPECT_EQ(ActiveDoc().Title(), "j.txt");
    EXPECT_EQ(ActiveDoc().Mode(), DocMode::Binary);
    EXPECT_EQ(MainFrame().StatusBar().PaneText(Pane::ReadOnly), "READ");
}

TEST_F(Opening, TypedNamesOpenAlsoWhenTheFilterHidesThem) {
    Home().Write("shown.txt", "text");
    Home().Write("hidden.c", "text");
    ExpectDialog([](QDialog&) {
        Type(R"("hidden.c" "shown.txt")");
        Press(Qt::Key_Return);
    });
    ChooseFromMenu(Cmd::FileOpen);
    EXPECT_THAT(Titles(), ElementsAre("Untitled1", "hidden.c", "shown.txt"));
}

TEST_F(Opening, AnyNameOfAnOpenFileActivatesIt) {
    const Document& first = Open("a b.txt", "text");
    std::filesystem::create_symlink("a b.txt", Home().Path("link"));
    for (const char* name : {"link", "\"a b.txt\"", "./a b.txt"}) {
        // The new document takes the activation away, so the checks below show that the open
        // brought the first one back.
        App().NewTextDocument();
        EXPECT_EQ(App().OpenDocumentFile(name), &first) << name;
        EXPECT_EQ(&ActiveDoc(), &first);
    }
    // The folders alone come to 280 bytes, 40 times 7. The file exists, yet the open has to end in
    // a message and a null document.
    const std::string tooLong = Home().Write(Repeat("folder/", 40) + "a.txt", "text");
    ExpectMessage("Failed to open document.");
    EXPECT_EQ(App().OpenDocumentFile(tooLong), nullptr);
}

TEST_F(Opening, ADroppedFileOpens) {
    QMimeData files;
    // A space, '#' and '%' have to be escaped in a URL, and a lone \xE9 is not valid UTF-8, so the
    // name comes through only if it is handled as bytes.
    const std::string path = Home().Write("dropped #1 100% \xE9.txt", "text");
    // Encoding works byte by byte and turns \xE9 into %E9; the slashes are exempt, so that the
    // path keeps its parts.
    files.setData("text/uri-list",
                  "file://" + QByteArray::fromStdString(path).toPercentEncoding("/"));
    QDragEnterEvent enter({}, Qt::CopyAction, &files, Qt::LeftButton, {});
    QDropEvent drop({}, Qt::CopyAction, &files, Qt::LeftButton, {});
    QApplication::sendEvent(ActiveEditWindow()->viewport(), &enter);
    QApplication::sendEvent(ActiveEditWindow()->viewport(), &drop);
    Settle();
    EXPECT_EQ(ActiveDoc().Path(), path);
}

TEST_F(Opening, RecentFilesOutliveTheProgramUntilTheyAreGone) {
    for (const char* name : {"1", "2", "3", "page.htm", "5"}) Open(name, "text").OnCloseDocument();
    Start();
    EXPECT_EQ(App().Recent().Paths().size(), 4U);
    // Five files were opened and four are kept, newest first: 5, page.htm, 3, 2. Index 1 is
    // therefore page.htm, and opening it moves it to the front.
    ChooseFromMenu(kRecentFileCommands[1]);
    EXPECT_TRUE(ActiveDoc().IsHtml());

    RemoveFile(Home().Path("5"));
    ExpectMessage("Failed to open document.");
    // The list is now page.htm, 5, 3, 2, so index 1 names the removed file. The failed open also
    // takes that entry off the list.
    ChooseFromMenu(kRecentFileCommands[1]);
    EXPECT_THAT(App().Recent().Paths(),
                ElementsAre(Home().Path("page.htm"), Home().Path("3"), Home().Path("2")));
}

TEST_F(Opening, NewOffersEachKind) {
    ExpectDialog([](QDialog& dialog) {
        EXPECT_EQ(dialog.findChild<QListWidget*>()->count(), 4);
        Press(Qt::Key_Down);
        Press(Qt::Key_Down);
        Press(Qt::Key_Return);
    });
    ChooseFromMenu(Cmd::FileNew);
    EXPECT_TRUE(ActiveDoc().IsHtml());
    EXPECT_THAT(Titles(), ElementsAre("Untitled1", "Untitled2"));
}

using Closing = EditorTest;

TEST_F(Closing, CloseAllStopsAtCancelAndSaveAllSkipsReadOnly) {
    for (const char* name : {"a", "b", "c"}) {
        Open(name, "");
        Type(name);
    }
    ExpectMessage("Save changes to a?", QMessageBox::Yes);
    ExpectMessage("Save changes to b?", QMessageBox::Cancel);
    ChooseFromMenu(Cmd::CloseAll);
    EXPECT_THAT(Titles(), ElementsAre("b", "c"));

    // The front document is b, because a was saved and closed before the Cancel.
    g_textTemplate->Documents().front()->SetReadOnly(true);
    ChooseFromMenu(Cmd::SaveAll);
    EXPECT_EQ(Beeps(), 1);
    // Typing gave each file its own name as text. a was saved on closing and c by Save All, while
    // the read-only b is still empty and accounts for the one beep.
    EXPECT_EQ(Home().Read("a") + Home().Read("b") + Home().Read("c"), "ac");
    EXPECT_FALSE(QueryCommand(Cmd::SaveAll).enabled);
}

TEST_F(Closing, CancelOrAFailedSaveKeepsTheProgramRunning) {
    Open("a", "old");
    ActiveDoc().Insert(0, std::string(100'000, 'x'));
    ExpectMessage("Save changes to a?", QMessageBox::Cancel);
    EXPECT_FALSE(Exit());

    // The text of more than 100,000 bytes cannot fit under this limit, so the save breaks off. The
    // file must still hold its old bytes afterwards, and the program must go on running with the
    // unsaved text.
    const FileSizeLimit limit(70'000);
    ExpectMessage("Save changes to a?", QMessageBox::Yes);
    ExpectMessage("Failed to save document.");
    EXPECT_FALSE(Exit());
    EXPECT_EQ(Home().Read("a"), "old");
}

TEST_F(Closing, OnlyTheLastWindowOfADocumentAsks) {
    Workspace& workspace = MainFrame().GetWorkspace();
    Type("x");
    ChooseFromMenu(Cmd::NewWindow);
    EXPECT_EQ(workspace.ActiveFrame()->windowTitle(), "Untitled1:2");
    ChooseFromMenu(Cmd::SplitWindow);
    // One view in the first window and four panes in the split second one.
    EXPECT_EQ(ActiveDoc().Views().size(), 5U);
    SendCommand(Cmd::PreviousPane);
    // Moving to another pane first shows that ending the split keeps the active pane, not a fixed
    // one.
    const View* kept = workspace.ActiveView();
    ChooseFromMenu(Cmd::SplitWindow);
    EXPECT_THAT(workspace.ActiveFrame()->Views(), ElementsAre(kept));

    // No message is expected here although the text has changed, because another window still
    // shows the document. The remaining title loses its number.
    workspace.ActiveFrame()->close();
    EXPECT_EQ(workspace.ActiveFrame()->windowTitle(), "Untitled1");
    EXPECT_TRUE(workspace.ActiveFrame()->isMaximized());
    ExpectMessage("Save changes to Untitled1?", QMessageBox::No);
    workspace.ActiveFrame()->close();
    Settle();
    EXPECT_EQ(workspace.ActiveView(), nullptr);
}

TEST_F(Closing, ALogoutAsksAboutEachDocumentOnceAndCancelStopsIt) {
    LogoutWatch logout;
    for (const char* name : {"a", "b"}) {
        Open(name, "");
        Type(name);
    }
    ExpectMessage("Save changes to a?", QMessageBox::Cancel);
    EXPECT_FALSE(logout.CommitData(true));
    // With false nobody is asked and the logout may go on, even though both documents have unsaved
    // changes.
    EXPECT_TRUE(logout.CommitData(false));

    // The Cancel above left both documents changed, so the questions start again from a.
    ExpectMessage("Save changes to a?", QMessageBox::Yes);
    ExpectMessage("Save changes to b?", QMessageBox::No);
    EXPECT_TRUE(logout.CommitData(true));
    EXPECT_EQ(Home().Read("a"), "a");
    // Then the session ends, as Qt tells the application.
    QEventLoop running;
    QTimer::singleShot(0, [] {
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(qApp, &quit);
    });
    // If the quit event does not end the loop, this does so after ten seconds with 1, and the test
    // fails instead of hanging.
    QTimer::singleShot(10'000, &running, [&] { running.exit(1); });
    EXPECT_EQ(running.exec(), 0) << "the program did not end";
}

using StartUp = EditorTest;

TEST_F(StartUp, TheCabinetBringsBackWhatStillExists) {
    Open("gone", "text");
    Open("page", Repeat("line\r\n", 200), {.html = true}).SetReadOnly(true);
    ActiveEditWindow()->SetCaret({3, 150});
    // Taken while the page is still active. It holds the top row as well as the caret, so the
    // scroll has to come back too.
    const CaretInfo caret = ActiveTextView()->GetCaretInfo();
    View* page = ActiveTextView();
    Open("bytes", "\1\2", {DocMode::Binary});
    // The file opened last is not the active one now, so the window title below tells a restored
    // activation from mere opening order.
    page->Activate();
    ASSERT_TRUE(Exit());
    RemoveFile(Home().Path("gone"));

    Start();
    EXPECT_THAT(Titles(), ElementsAre("page", "bytes"));
    EXPECT_EQ(MainFrame().windowTitle(), "Qiv Varno : varno.cab - [page]");
    EXPECT_EQ(ActiveTextView()->GetCaretInfo(), caret);
    EXPECT_TRUE(ActiveDoc().IsHtml() && ActiveDoc().IsReadOnly());

    g_initialCabinetMode = 1;
    Start();
    EXPECT_THAT(Titles(), ElementsAre("Untitled1"));
}

TEST_F(StartUp, AReopenedWindowKeepsItsStoredPlaceUntilTheUserMovesIt) {
    const auto storedRect = [&] {
        const WindowPlacement placement =
            ReadCabinet(Home().Path("varno.cab")).file.value().documents.at(0).placement;
        // The stored right and bottom lie one past the window, while QRect takes its last pixel:
        // left 10 and right 610 give 10 to 609, a width of 600.
        return QRect(QPoint(placement.left, placement.top),
                     QPoint(placement.right - 1, placement.bottom - 1));
    };
    const auto startSmall = [&] {
        // As the main window is before a window manager maximises it.
        Home().Write("varno/varno.INI", "[Settings]\nWindowPos=0,1,-1,-1,-1,-1,0,0,400,300\n");
        Start();
        return MainFrame().GetWorkspace().ActiveFrame();
    };
    Open("a.txt", "text");
    MainFrame().GetWorkspace().ActiveFrame()->showNormal();
    MainFrame().GetWorkspace().ActiveFrame()->setGeometry(10, 20, 600, 400);
    ASSERT_TRUE(Exit());

    ChildFrame* frame = startSmall();
    // The small main window cannot show the stored 600 by 400, so the frame is cut down. The exit
    // after it must still store the full size, as the user has not changed it.
    EXPECT_LE(frame->width(), 400);
    ASSERT_TRUE(Exit());
    EXPECT_EQ(storedRect(), QRect(10, 20, 600, 400));

    frame = startSmall();
    // Once there is room the frame takes its stored place. The wait lets the event loop deliver
    // the resize.
    MainFrame().resize(700, 500);
    QTest::qWait(0);
    EXPECT_EQ(frame->geometry(), QRect(10, 20, 600, 400));
    // A move by the user ends the hold of the stored place, and the new corner is what gets saved.
    frame->move(30, 40);
    ASSERT_TRUE(Exit());
    EXPECT_EQ(storedRect().topLeft(), QPoint(30, 40));

    // Restored from maximised, it takes its stored place too.
    frame = startSmall();
    // Set before maximising, so that there is a normal place to store beneath the maximised state.
    frame->setGeometry(10, 20, 600, 400);
    frame->showMaximized();
    ASSERT_TRUE(Exit());
    frame = startSmall();
    ASSERT_TRUE(frame->isMaximized());
    MainFrame().resize(700, 500);
    QTest::qWait(0);
    frame->showNormal();
    QTest::qWait(0);
    EXPECT_EQ(frame->geometry(), QRect(10, 20, 600, 400));
}

TEST_F(StartUp, TheCommandLineNamesCabinetFileAndPlace) {
    Start({"/A=other.cab", "/L3", "-c=2", Home().Write("a.txt", "1\r\n2\r\nthree")});
    EXPECT_THAT(Titles(), ElementsAre("a.txt"));
    EXPECT_EQ(ActiveEditWindow()->Caret(), (Cell{1, 2}));
    ASSERT_TRUE(Exit());
    EXPECT_TRUE(FileExists(Home().Path("other.cab")));
}

TEST_F(StartUp, TheDesktopOpensEveryFileThatADocumentCanHold) {
    // Paths of 256 bytes and more, beyond what the command line takes.
    const auto fileOfLength = [&](std::size_t length) {
        // Fills the bytes after the home path with one-letter folders and a name of one or two
        // letters: a room of 9 gives four folders and "a", a room of 10 four folders and "aa".
        const std::size_t room = length - Home().Path("").size();
        const std::size_t folders = (room - 1) / 2;
        return Home().Write(Repeat("d/", folders) + std::string(room - 2 * folders, 'a'), "text");
    };
    const std::string first = fileOfLength(256);
    const std::string longest = fileOfLength(kMaxPath - 1);
    // Makes sure that the paths really have the lengths that the test is about.
    ASSERT_EQ(first.size() + longest.size(), 256U + kMaxPath - 1);
    ExpectMessage("Failed to open document.");
    // The path of kMaxPath bytes is one too long and gives the message; the files on either side
    // of it must open all the same.
    Start({"--desktop", first, fileOfLength(kMaxPath), longest});
    std::vector<std::string> paths;
    for (const auto& document : g_textTemplate->Documents()) paths.push_back(document->Path());
    EXPECT_THAT(paths, ElementsAre(first, longest));
    EXPECT_TRUE(MainFrame().GetWorkspace().ActiveFrame()->isMaximized());
}

TEST_F(StartUp, AFileThatIsNoCabinetIsNotOverwrittenByOne) {
    ExpectMessage("Invalid cabinet");
    Start({"/A=" + Home().Write("notes.txt", "precious")});
    ASSERT_TRUE(Exit());
    EXPECT_EQ(Home().Read("notes.txt"), "precious");
}

// The bytes of a cabinet that the program wrote, with the int32 at `offset` from the form block
// (or from the file's start) replaced.
std::string Damaged(std::string cabinet, int offset, long value, bool fromForm = true) {
    // The byte at 4 holds where the form block starts. The mask keeps a value above 127 from
    // turning negative where char is signed.
    const auto form = static_cast<std::size_t>(fromForm ? cabinet[4] & 0xFF : 0);
    return cabinet.replace(form + static_cast<std::size_t>(offset), 4, Le32({value}));
}

TEST_F(StartUp, ACabinetThatCannotBeReadStaysAsItIsUntilOneIsSavedThereOnPurpose) {
    ASSERT_TRUE(Exit());
    const std::string cabinet = Home().Read("varno.cab");
    const std::string damaged[] = {
        Damaged(cabinet, 0, 9),                         // columns per line
        Damaged(cabinet, 0, 31, false),                 // document records
        Damaged(cabinet, 164, 1),                       // the keyword count lies
        Damaged(Damaged(cabinet, 0, 0, false), 60, 0),  // a version-0 colour index of 0
        cabinet.substr(0, 175),
    };
    for (const std::string& bytes : damaged) {
        // Each damaged file is tried as the default cabinet and as one named in the settings, ten
        // starts in all.
        for (const bool named : {false, true}) {
            const std::string path = Home().Write(named ? "named.cab" : "varno.cab", bytes);
            Home().Write("varno/varno.INI",
                         "[Settings]\nCabinetName=" + (named ? path : "") + "\n");
            ExpectMessage("Invalid cabinet");
            Start();
            Open("a.txt", "text");
            ASSERT_TRUE(Exit());
            // Opening a document and leaving would normally write the cabinet, so equal bytes show
            // that the exit kept its hands off this one.
            EXPECT_EQ(Home().Read(named ? "named.cab" : "varno.cab"), bytes);
        }
    }

    // The settings still name the last damaged named.cab. This time the user asks for a new
    // cabinet of that name and agrees to replace the file, so it may be overwritten.
    ExpectMessage("Invalid cabinet");
    Start();
    ExpectDialog([&](QDialog& dialog) {
        Fill(dialog, "Cabinet Name:", "named.cab");
        Fill(dialog, "Document Type:", "C");
        Click(dialog, "OK");
    });
    ExpectMessage("Same name cabinet already exists.\nReplace existing cabinet？");
    SendCommand(Cmd::NewCabinet);
    ASSERT_TRUE(Exit());
    EXPECT_TRUE(ReadCabinet(Home().Path("named.cab")).file);
}

TEST_F(StartUp, OwnFilesThatCannotBeWrittenGiveMessages) {
    // Neither file fits into ten bytes. Unlike a document that cannot be saved, these failures do
    // not keep the program from ending.
    const FileSizeLimit limit(10);
    ExpectMessage("Failed to write to Cabinet");
    ExpectMessage("Failed to write a data file");
    EXPECT_TRUE(Exit());
}

TEST_F(StartUp, FoldersThatCannotBeWrittenGiveMessages) {
    // Not even root can make a folder under a file.
    const std::string file = Home().Write("file", "");
    // The program's own folder would lie under a plain file, so the cabinet and the settings have
    // to go to the configuration folder instead.
    const std::string program = file + "/bin/varno";
    setenv("XDG_CONFIG_HOME", Home().Path("config").c_str(), 1);
    Start({}, program);
    EXPECT_TRUE(Exit());
    EXPECT_TRUE(FileExists(Home().Path("config/varno/varno.cab")));
    EXPECT_TRUE(FileExists(Home().Path("config/varno/varno.INI")));

    // Now the second choice lies under a file too. With nowhere left to write there are two
    // messages, and the exit still succeeds.
    setenv("XDG_CONFIG_HOME", (file + "/config").c_str(), 1);
    Start({}, program);
    ExpectMessage("Failed to write to Cabinet");
    ExpectMessage("Failed to write a data file");
    EXPECT_TRUE(Exit());
}

}  // namespace
