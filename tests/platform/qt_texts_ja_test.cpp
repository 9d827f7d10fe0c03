/*
 * Opens the file dialog on a folder with one file and one subfolder and reads the rows that its
 * tree view shows. The model fills its rows while events run, so ListedRow polls it instead of
 * reading once. The files must be in place before the menu command opens the dialog.
 */
#include <QAbstractItemModel>
#include <QFile>
#include <QTreeView>

#include "support/window/editor_test.h"

namespace {

using QtTexts = EditorTest;

// The texts of the file list's row for that name, column by column.
QStringList ListedRow(const QDialog& dialog, const QString& name) {
    const QAbstractItemModel& list = *dialog.findChild<QTreeView*>("treeView")->model();
    const QModelIndex folder = dialog.findChild<QTreeView*>("treeView")->rootIndex();
    QStringList texts;
    const bool listed = QTest::qWaitFor([&] {
        for (int row = 0; row < list.rowCount(folder); ++row) {
            if (list.index(row, 0, folder).data().toString() != name) continue;
            texts.clear();
            for (int column = 0; column < list.columnCount(folder); ++column)
                texts << list.index(row, column, folder).data().toString();
            // The row counts as listed only when its last column has text too; until then the next
            // poll starts it afresh.
            return !texts.back().isEmpty();
        }
        return false;
    });
    return listed ? texts : QStringList();
}

TEST_F(QtTexts, TheFileListSpeaksJapanese) {
    Home().Write("sub/a.txt", "");
    QFile file(FromPath(Home().Write("b.txt", std::string(117, 'x'))));
    ASSERT_TRUE(file.open(QIODevice::Append));
    // The time is set on the open file after its 117 bytes were written, since a later write would
    // replace it.
    file.setFileTime(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)),
                     QFileDevice::FileModificationTime);
    file.close();

    ExpectDialog([](QDialog& dialog) {
        const QStringList file = ListedRow(dialog, "b.txt");
        ASSERT_EQ(file.size(), 4);
        EXPECT_EQ(file[1], "117 バイト");
        // The hour 3 is not padded, the minute 4 is, and the seconds are dropped.
        EXPECT_EQ(file[3], "2026/01/02 3:04");
        EXPECT_EQ(ListedRow(dialog, "sub").mid(1, 2), QStringList({"", "フォルダ"}));
    });
    ChooseFromMenu(Cmd::FileOpen);
}

}  // namespace
