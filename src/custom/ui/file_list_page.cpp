/*
 * Edits the list of files that belong to a cabinet. The page shows a sorted copy, and each
 * addition or deletion sorts and redraws that copy and then writes it over the settings' list.
 */
#include <QListWidget>

#include "base/ascii.h"
#include "base/paths.h"
#include "custom/ui/cabinet_pages.h"
#include "custom/ui/list_layout.h"
#include "platform/file_dialog.h"
#include "platform/messages.h"
#include "platform/qt_text.h"
#include "res/help_topics.h"
#include "res/strings_custom.h"
#include "shell/model/cabinet.h"

namespace {

class CFileListPage : public PropertyPage {
public:
    explicit CFileListPage(std::vector<std::string>& fileList);

private:
    void ShowPaths();
    void OnAdd();
    void OnDelete();

    std::vector<std::string>& fileList_;  // keeps its own order until something is changed
    std::vector<std::string> paths_;      // in the order of the list box
    QListWidget* list_ = new QListWidget;
};

CFileListPage::CFileListPage(std::vector<std::string>& fileList)
    : PropertyPage(Tr(Str::FileListTitle), HelpId::FileListPage),
      fileList_(fileList),
      paths_(fileList) {
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* buttons = new ButtonColumn;
    buttons->Add({"&Add..", "追加(&A)..."}, [this] { OnAdd(); });
    buttons->Add(kDeleteButton, [this] { OnDelete(); });
    Fields().Add(SideBySide({Captioned(Tr("File &List", "ファイルリスト(&L)"), list_), buttons}));
    ShowPaths();
}

// Sorts paths_ and refills the list box from it, so that a row number is also an index into
// paths_. Call it after each change to paths_, or OnDelete would remove the wrong entries.
void CFileListPage::ShowPaths() {
    std::ranges::stable_sort(paths_, LessNoCase);
    list_->clear();
    for (const std::string& path : paths_) list_->addItem(FromPath(path));
}

void CFileListPage::OnAdd() {
    if (paths_.size() >= kMaxListedFiles) return Beep();
    FileDialog dialog(Tr(Str::AddFilesTitle),
                      FromBytes(g_cabinet.GetFilterString(g_cabinet.live.form.documentType)));
    dialog.setFileMode(QFileDialog::ExistingFiles);
    for (const std::string& chosen : dialog.Run()) {
        const std::string path = FullPath(chosen);
        // The full path is compared, so a file already listed is skipped whichever way it was
        // chosen. This comes before the limit test, so a duplicate does not end the loop.
        if (std::ranges::count(paths_, path) > 0) continue;
        // With one place left and three new files chosen, the first is added and the rest are
        // dropped.
        if (paths_.size() >= kMaxListedFiles) break;
        // A path of exactly kMaxPath bytes is still accepted. A longer one is skipped, and the
        // files after it still get their turn.
        if (path.size() > kMaxPath) {
            Beep();
            continue;
        }
        paths_.push_back(path);
        ShowPaths();
        fileList_ = paths_;
    }
}

void CFileListPage::OnDelete() {
    if (list_->selectedItems().isEmpty()) return Beep();
    // Goes from the bottom up so that erasing does not shift rows still to be visited: with rows 1
    // and 3 selected, 3 goes first and 1 keeps its index.
    for (int row = list_->count() - 1; row >= 0; --row)
        if (list_->item(row)->isSelected()) paths_.erase(paths_.begin() + row);
    ShowPaths();
    fileList_ = paths_;
}

}  // namespace

void AddFileListPage(PropertySheet& sheet, CabinetSettings& settings) {
    sheet.AddPage<CFileListPage>(settings.fileList);
}
