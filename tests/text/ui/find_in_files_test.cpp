/*
 * Runs searches over files written to the test's home folder, then checks the result lines, the
 * counts message and the jumps from a line to its file. The request and the message are queued
 * before the command, in the order in which they appear. A result line has the form path(line):
 * text, and the jump commands read it back, so any document with such lines can serve. Replay
 * repeats the search itself, which means that it sees the files as they are at that time.
 */
#include <QComboBox>
#include <QFileSystemModel>
#include <QProcess>
#include <QTreeView>
#include <algorithm>

#include "platform/qt_text.h"
#include "res/strings.h"
#include "search_fixture.h"
#include "text/model/find_context.h"

namespace {

class FindInFiles : public SearchTest {
protected:
    void ExpectRequest(const QString& find, const QString& files) {
        // By value, since the callback outlives the arguments and runs once the command has opened
        // its dialog.
        ExpectDialog([=](QDialog& dialog) {
            Fill(dialog, "Text to be found:", find);
            Fill(dialog, "Files to be searched:", files);
            Click(dialog, "OK");
        });
    }
    void ExpectCounts(int files, int hits) {
        ExpectMessage(QString("Searched files : %1\n\nFound count : %2").arg(files).arg(hits));
    }

    static void DoubleClick(Cell cell) {
        Window().SetCaret(cell);
        const QPoint point = Window().ColRowToClient(cell) + QPoint(2, 2);
        QTest::mouseDClick(Window().viewport(), Qt::LeftButton, {}, point);
        Settle();
    }

    // As "path:line" of the marked line, on which the caret has to stand too.
    static std::string MarkedPlace() {
        const RowIndex& rows = Window().Rows();
        // The jump mark and the caret have to agree, otherwise the place reported below would not
        // be the marked one.
        EXPECT_EQ(Window().Doc().Model().GetMarks().tagJumpLine,
                  LineMarkAt(Window().CaretOffset()));
        return Window().Doc().Path() + ":" +
               std::to_string(rows.TextLineOfRow(Window().Caret().row) + 1);
    }
};

TEST_F(FindInFiles, NextTagWalksTheLinesThatGrepGives) {
    // The parentheses in the folder name resemble the line number part of a result line, and a
    // hundred more characters make the path long.
    const std::string folder = "src (old)/" + Repeat("wide", 25);
    Home().Write("a.c", "one\r\nNeedle\r\n\r\nneedle\r\n");
    Home().Write("src (old)/é日本.c", "needle\n" + Repeat("-\n", 20'000) + "a needle");
    // The second line is over 70,000 characters long, so its hit lies far from the line's start.
    Home().Write(folder + "/long.c", "\n" + Repeat("x", 70'000) + "needle\nneedle\n");
    QProcess grep;
    // The patterns go down one folder level at a time, which is the order expected of the search.
    // With -a, grep treats files with non-ASCII bytes as text, and cut keeps the path and line
    // number.
    grep.start("sh", {"-c",
                      "LC_ALL=C grep -Hnia needle \"$PWD\"/*.c \"$PWD\"/*/*.c \"$PWD\"/*/*/*.c"
                      " | cut -d: -f1,2"});
    ASSERT_TRUE(grep.waitForFinished());
    const QByteArrayList places = grep.readAll().trimmed().split('\n');
    ASSERT_EQ(places.size(), 6);

    ExpectRequest("needle", "*.c");
    ExpectCounts(3, 6);
    ChooseFromMenu(Cmd::FindInFiles);
    EXPECT_THAT(g_findContext.PatternHistory(), testing::ElementsAre(Home().Path("*.c")));
    Document& results = Window().Doc();
    // Before the first jump there is no current line to go on from.
    EXPECT_FALSE(QueryCommand(Cmd::NextTag).enabled);

    DoubleClick({3, 0});
    for (const QByteArray& place : places) {
        EXPECT_EQ(MarkedPlace(), place.toStdString());
        ChooseFromMenu(Cmd::NextTag);
    }
    // The sixth step runs off the end and beeps; the next one starts again at the first line.
    // Going back works alike, so it takes two steps from the first line to reach the last.
    EXPECT_EQ(Beeps(), 1);
    ChooseFromMenu(Cmd::NextTag);
    EXPECT_EQ(MarkedPlace(), places.first().toStdString());
    ChooseFromMenu(Cmd::PreviousTag);
    ChooseFromMenu(Cmd::PreviousTag);
    EXPECT_EQ(MarkedPlace(), places.last().toStdString());

    ChooseFromMenu(Cmd::TagWindow);
    EXPECT_EQ(&Window().Doc(), &results);
    results.OnCloseDocument();
    EXPECT_FALSE(QueryCommand(Cmd::TagWindow).enabled);
}

TEST_F(FindInFiles, AJumpCentresItsLineInTheWindowThatItOpens) {
    Home().Write("a.c", Repeat("-\n", 1000));
    Open("list.txt", Home().Path("a.c") + "(500): -");
    DoubleClick({3, 0});
    EXPECT_EQ(Window().TopRow(), 500 - Window().VisibleRows() / 2);
}

TEST_F(FindInFiles, ADoubleClickInACommentStillSelectsAWord) {
    // The comment has the form of a name and line number but leads to no file, so the click falls
    // back to selecting the word.
    Open("a.c", "/* call(1) */");
    DoubleClick({4, 0});
    EXPECT_EQ(Window().SelectedBytes(), "call");
}

TEST_F(FindInFiles, TheDialogRefusesBadTextsAndSearchesTheChosenFolder) {
    Home().Write("a.txt", "x");
    Home().Write("my files/b.txt", "x");
    Home().Write("my files/below/c.txt", "x");
    ExpectDialog([&](QDialog& dialog) {
        Click(dialog, "OK");
        EXPECT_EQ(Beeps(), 1);
        Fill(dialog, "Text to be found:", QString(81, 'x'));
        ExpectMessage("Too long text");
        Click(dialog, "OK");
        Fill(dialog, "Text to be found:", "x");
        Fill(dialog, "Files to be searched:", QString(261, '/'));
        ExpectMessage("Invalid path name");
        Click(dialog, "OK");

        auto& tree = Field<QTreeView>(dialog, "Directories:");
        tree.setCurrentIndex(
            static_cast<QFileSystemModel*>(tree.model())->index(FromPath(Home().Path("my files"))));
        // Choosing a folder in the tree also replaces the refused path with a pattern for
        // everything.
        EXPECT_EQ(Field<QComboBox>(dialog, "Files to be searched:").currentText(), "*.*");
        // Turns the search of subfolders off, which leaves c.txt out; a.txt is outside the chosen
        // folder.
        Click(dialog, "Subdirectories");
        ExpectCounts(1, 1);
        Click(dialog, "OK");
    });
    ChooseFromMenu(Cmd::FindInFiles);
    EXPECT_EQ(Text(), Home().Path("my files/b.txt") + "(1): x\r\n");
}

TEST_F(FindInFiles, ReplaysWithoutItsDialogAndLeavesNoEmptyDocument) {
    const std::size_t documents = DocumentCount();
    ExpectRequest("x", "*.c");
    ExpectCounts(0, 0);
    Record([] { ChooseFromMenu(Cmd::FindInFiles); });
    EXPECT_EQ(DocumentCount(), documents);

    const std::string path = Home().Write("a.c", "x");
    // The file was written after recording, so finding it shows that the replay searches anew.
    ExpectCounts(1, 1);
    g_operationRecorder.Play();
    EXPECT_EQ(Text(), path + "(1): x\r\n");
}

// The result stops at the last row that the document can show, and the count is of what it holds.
TEST_F(FindInFiles, CountsTheLinesThatTheDocumentTook) {
    Home().Write("a.c", Repeat("x\n", 100'100));
    ExpectRequest("x", "*.c");
    ExpectMessage(Tr(Str::OverMaxLines));
    QString counts;
    ExpectDialog([&](QDialog& dialog) {
        // The number is not known in advance, so the message is kept and compared with the lines
        // actually in the document.
        counts = dynamic_cast<QMessageBox&>(dialog).text();
        dialog.accept();
    });
    ChooseFromMenu(Cmd::FindInFiles);
    const std::string text = Text();
    ASSERT_TRUE(text.ends_with("\r\n"));
    const auto lines = std::ranges::count(text, '\n');
    EXPECT_LE(lines, Window().Rows().RowCount());
    EXPECT_EQ(counts, QString("Searched files : 1\n\nFound count : %1").arg(lines));
}

TEST_F(FindInFiles, StopOrClosingEndsTheRun) {
    for (const char* name : {"a.c", "b.c"}) Home().Write(name, "x\nx");
    const std::function<void(QDialog&)> endings[] = {
        [](QDialog& progress) { Click(progress, "Stop"); },
        [](QDialog&) { Window().Doc().OnCloseDocument(); }};
    for (const auto& end : endings) {
        ExpectRequest("x", "*.c");
        // Each file has two hits, so one file and one hit mean that the run ended before its
        // second result.
        ExpectCounts(1, 1);
        DuringProgress(end);
        ChooseFromMenu(Cmd::FindInFiles);
    }

    ExpectRequest("x", "*.c");
    DuringProgress([](QDialog&) {
        // Modified documents could ask about saving and hold up the close. No counts are expected
        // either, as the window is gone.
        for (const auto& document : g_textTemplate->Documents()) document->SetModifiedFlag(false);
        MainFrame().close();
    });
    SendCommand(Cmd::FindInFiles);
    EXPECT_FALSE(MainFrame().isVisible());
}

}  // namespace
