#include "platform/file_dialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSplitter>
#include <QTreeView>

#include "base/files.h"
#include "base/paths.h"
#include "platform/messages.h"
#include "platform/qt_text.h"

namespace {

constexpr int kNameColumn = 0;
constexpr int kSizeColumn = 1;
constexpr int kTypeColumn = 2;
constexpr int kDateColumn = 3;

// Qt wants "name (patterns)", and hides that last bracket when told to.
QStringList NameFilters(const QString& filter) {
    const QStringList parts = filter.split('|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size() && !parts[i].isEmpty(); i += 2) {
        QStringList patterns = parts[i + 1].split(';', Qt::SkipEmptyParts);
        for (QString& pattern : patterns) {
            pattern = pattern.trimmed() == "*.*" ? "*" : pattern.trimmed();
        }
        filters << parts[i] + " (" + patterns.join(' ') + ')';
    }
    return filters;
}

// Qt's model writes sizes and dates in the system's locale, not in the program's, and misses the
// translation of its own kinds of entries. The kinds of files come from the MIME database, which
// already follows the program's locale.
class FileListTexts : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        const QVariant shown = QIdentityProxyModel::data(index, role);
        if (role != Qt::DisplayRole || shown.toString().isEmpty()) return shown;
        const auto& files = static_cast<const QFileSystemModel&>(*sourceModel());
        const QModelIndex source = mapToSource(index);
        switch (index.column()) {
            case kSizeColumn:
                return QLocale().formattedDataSize(files.size(source));
            case kTypeColumn:
                return EntryKind(shown.toString());
            case kDateColumn:
                return QLocale().toString(files.lastModified(source), QLocale::ShortFormat);
            default:
                return shown;
        }
    }

private:
    // Qt's words for what is no file, which its translations hold under the dialog's name.
    static QString EntryKind(const QString& kind) {
        static const char* const kKinds[] = {"Folder", "Drive", "Shortcut", "Unknown"};
        for (const char* english : kKinds) {
            if (kind == QLatin1String(english))
                return QCoreApplication::translate("QFileDialog", english);
        }
        return kind;
    }
};

}  // namespace

FileDialog::FileDialog(const QString& title, const QString& filter) : QFileDialog(DialogOwner()) {
    setOptions(DontUseNativeDialog | HideNameFilterDetails);
    setWindowTitle(title);
    setNameFilters(NameFilters(filter));
    setDirectory(FromPath(CurrentDirectory()));
    // Before the widths below: a new model resets the columns.
    setProxyModel(new FileListTexts(this));

    // Qt's own sizes clip the places at the left, the types and the dates at the right.
    const int unit = fontMetrics().averageCharWidth();
    resize(126 * unit, 68 * unit);
    findChild<QSplitter*>()->setSizes({22 * unit, 102 * unit});
    FileList().setColumnWidth(kNameColumn, 30 * unit);
    // The widest size written, and the margins of the cell.
    FileList().setColumnWidth(
        kSizeColumn,
        FileList().fontMetrics().horizontalAdvance(QLocale().formattedDataSize(1023)) + 3 * unit);
    FileList().setColumnWidth(kTypeColumn, 26 * unit);
    FileList().setColumnWidth(kDateColumn, 26 * unit);

    // Qt disables Open for a typed name that the filter hides; `accept` checks the name anyway.
    connect(&NameField(), &QLineEdit::textChanged, this, [this](const QString& name) {
        QPushButton* open = findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open);
        if (open != nullptr && !name.isEmpty()) open->setEnabled(true);
    });
}

QComboBox& FileDialog::FilterBox() const {
    return *findChild<QComboBox*>("fileTypeCombo");
}

QLineEdit& FileDialog::NameField() const {
    return *findChild<QLineEdit*>("fileNameEdit");
}

QTreeView& FileDialog::FileList() const {
    return *findChild<QTreeView*>("treeView");
}

int FileDialog::FilterIndex() const {
    return std::max(FilterBox().currentIndex(), 0);
}

void FileDialog::SelectFilter(int index) {
    if (index >= 0 && index < nameFilters().size()) selectNameFilter(nameFilters()[index]);
}

void FileDialog::ProposePath(const std::string& path) {
    if (IsDirectory(DirectoryOf(path))) setDirectory(FromPath(DirectoryOf(path)));
    selectFile(FromPath(GetFileNameWithExt(path)));
}

QComboBox* FileDialog::AddChoice(const QString& label, const QStringList& items) {
    auto* choice = new QComboBox;
    choice->addItems(items);
    auto* caption = new QLabel(label);
    caption->setBuddy(choice);
    AddRow(choice);
    auto* grid = static_cast<QGridLayout*>(layout());
    grid->addWidget(caption, grid->rowCount() - 1, 0);
    return choice;
}

void FileDialog::AddRow(QWidget* widget) {
    auto* grid = static_cast<QGridLayout*>(layout());
    grid->addWidget(widget, grid->rowCount(), 1);
    setTabOrder(lastField_ != nullptr ? lastField_ : &FilterBox(), widget);
    lastField_ = widget;
}

std::vector<std::string> FileDialog::Run() {
    std::vector<std::string> paths;
    if (exec() != Accepted) return paths;
    for (const QString& file : selectedFiles()) paths.push_back(ToPath(file));
    if (!paths.empty()) ChangeCurrentDirectory(DirectoryOf(paths.front()));
    return paths;
}

void FileDialog::accept() {
    // Qt prefers the list's selection, which lacks the typed names that the filter hides.
    if (NameField().isModified()) FileList().clearSelection();
    setDefaultSuffix({});
    const QStringList typed = selectedFiles();
    if (typed.size() == 1 && !FileExists(ToPath(typed.first()))) setDefaultSuffix(extension_);
    QFileDialog::accept();
}

std::optional<std::string> BrowseForFile(const QString& title, const QString& filter,
                                         const QString& extension, int filterIndex) {
    FileDialog dialog(title, filter);
    dialog.SetDefaultExtension(extension);
    dialog.SelectFilter(filterIndex);
    const std::vector<std::string> paths = dialog.Run();
    return paths.empty() ? std::nullopt : std::optional(paths.front());
}
