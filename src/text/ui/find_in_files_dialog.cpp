/*
 * Builds the dialog that asks what to search for, in which files and from which folder, starting
 * from the newest history entries and the current directory. The fields work on the dialog's own
 * request, so the shared search context stays unchanged here. Choosing a folder in the tree
 * updates the directory and its label, and may reset the file pattern. OK is accepted only when
 * both text fields pass their checks.
 */
#include "text/ui/find_in_files_dialog.h"

#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QTreeView>

#include "base/command_ids.h"
#include "base/paths.h"
#include "platform/messages.h"
#include "platform/qt_text.h"
#include "res/strings.h"
#include "res/strings_search.h"
#include "shell/model/settings.h"
#include "text/model/file_walk.h"
#include "text/model/find_context.h"
#include "text/ui/search_dialog.h"

namespace {

// Empty text gets a beep and text over the limit a message, and both end in RefuseField. The
// length counts bytes, and a text of exactly maxLength passes.
bool CheckText(QWidget* field, const std::string& text, std::size_t maxLength,
               const Message& tooLong) {
    if (text.empty()) {
        Beep();
    } else if (text.size() > maxLength) {
        ShowMessage(tooLong);
    } else {
        return true;
    }
    return RefuseField(field);
}

QTreeView* NewFolderTree(QFileSystemModel& model) {
    model.setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    model.setRootPath({});
    auto* tree = new QTreeView;
    // The view does not take ownership of the model, so the caller has to keep it alive;
    // AddFolderTree makes it a child of the dialog.
    tree->setModel(&model);
    tree->setHeaderHidden(true);
    for (int column = 1; column < model.columnCount(); ++column) tree->hideColumn(column);
    tree->setMinimumHeight(tree->fontMetrics().height() * 12);
    return tree;
}

}  // namespace

CFindInFilesDlg::CFindInFilesDlg()
    : Dialog(Tr(Str::FindInFilesTitle), HelpContext(Cmd::FindInFiles)),
      request_{NewestEntry(g_findContext.FindHistory()),
               NewestEntry(g_findContext.PatternHistory()), g_findContext.options,
               g_findContext.subdirectories},
      directory_(CurrentDirectory()),
      codeIndex_(g_globalFindCodeDecision) {
    Form form = Fields();
    findBox_ = form.History(Tr("&Text to be found:", "検索する文字列(&T):"), request_.find,
                            g_findContext.FindHistory(), kSearchFieldBytes);
    patternBox_ =
        form.History(Tr("&Files to be searched:", "検索するファイル(&F):"), request_.pattern,
                     g_findContext.PatternHistory(), kSearchFieldBytes, FieldBytes::Path);
    AddFolderTree(form);
    // In English mode the choice is not offered, and codeIndex_ keeps the value it was given from
    // the global setting.
    if (!g_englishMode) {
        form.Choice(Tr("&Code:", "文字コード(&C):"),
                    {Tr(Str::CodeAuto), Tr(Str::CodeShiftJis), Tr(Str::CodeJis), Tr(Str::CodeEuc)},
                    codeIndex_);
    }
    form.Check(Tr(Str::MatchCaseOption), request_.options.matchCase);
    form.Check(Tr(Str::RegularExpressionOption), request_.options.regularExpression);
    form.Check(Tr("&Subdirectories", "サブディレクトリも検索する(&S)"), request_.subdirectories);
}

void CFindInFilesDlg::AddFolderTree(Form form) {
    auto* model = new QFileSystemModel(this);
    QTreeView* tree = NewFolderTree(*model);
    form.Add(Tr("&Directories:", "ディレクトリ(&D):"), tree);
    auto* label = new QLabel(FromPath(directory_));
    label->setTextFormat(Qt::PlainText);
    // Lets a long path be cut off instead of widening the dialog.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    form.Add(" ", label);

    // Set before the handler below is connected, so that showing the first folder does not reset
    // the pattern.
    tree->setCurrentIndex(model->index(FromPath(directory_)));
    tree->expand(tree->currentIndex());
    // Folders are listed in the background, and push the chosen one out of sight as they come.
    const auto keepInSight = [tree] {
        // With the focus in the tree the user is browsing, and scrolling would pull the view away.
        if (!tree->hasFocus()) tree->scrollTo(tree->currentIndex(), QTreeView::PositionAtCenter);
    };
    connect(model, &QFileSystemModel::layoutChanged, tree, keepInSight, Qt::QueuedConnection);
    connect(tree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this, model, label](const QModelIndex& chosen) {
                directory_ = ToPath(model->filePath(chosen));
                label->setText(FromPath(directory_));
                // An absolute pattern names its own folder and would contradict the one just
                // chosen.
                if (IsAbsolutePattern(ToPath(patternBox_->currentText()))) {
                    patternBox_->setEditText("*.*");
                }
            });
}

bool CFindInFilesDlg::OnOK() {
    // The second check runs only if the first passes, so at most one field is refused at a time.
    return CheckText(findBox_, request_.find, kMaxFindLength, Str::TextTooLong) &&
           CheckText(patternBox_, request_.pattern, kMaxPath, Str::InvalidPathName);
}
