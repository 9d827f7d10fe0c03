/*
 * Runs the dialogs that ask which files to open, under what name and format to save, and what kind
 * of document to create. Opening and saving share one file dialog class, which starts from the
 * filters in g_cabinet and stores the filter index back once a path is chosen. Rows of the choice
 * boxes become enum values by their position, so the name tables must keep the order of their
 * enums. Cancel comes back as an empty path list from the open dialog and as an empty optional
 * from the other two.
 */
#include "shell/ui/open_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>

#include "base/paths.h"
#include "platform/dialog.h"
#include "platform/file_dialog.h"
#include "platform/messages.h"
#include "platform/qt_text.h"
#include "res/strings.h"
#include "res/strings_shell.h"
#include "shell/model/cabinet.h"
#include "shell/model/settings.h"
#include "shell/ui/application.h"
#include "shell/ui/main_frame.h"

namespace {

constexpr std::size_t kMaxOpenedFiles = 10;

// By `DocumentType`, `TextCode` and `LineEnd`.
constexpr std::array kDefaultExtensions = {"txt", "c", "cpp"};
constexpr std::array kCodeNames = {Str::CodeAuto, Str::CodeShiftJis, Str::CodeJis, Str::CodeEuc};
constexpr std::array kLineEndNames = {Str::CodeAuto, Str::LineEndCrLf, Str::LineEndCr,
                                      Str::LineEndLf};
// By `FileKind`.
constexpr std::array kKindNames = {Str::KindAuto, Str::KindText,       Str::KindBinary,
                                   Str::KindHtml, Str::KindHtmlVisual, Str::KindCabinet};

// The value is used as an index without a range check, so the table needs an entry for each value
// that is passed in.
template <class Enum>
QString NameOf(std::span<const Message> names, Enum value) {
    return Tr(names[static_cast<std::size_t>(value)]);
}

QStringList AllNames(std::span<const Message> names) {
    QStringList texts;
    for (const Message& name : names) texts << Tr(name);
    return texts;
}

// The row numbers of the dialogs refer to this list and not to the values of FileKind, because the
// English mode has one kind less. Auto is missing here, and the open dialog puts it in front for
// itself.
std::vector<FileKind> DocumentKinds() {
    using enum FileKind;
    return g_englishMode ? std::vector{Text, Binary, Html, Cabinet}
                         : std::vector{Text, Binary, Html, HtmlVisual, Cabinet};
}

QStringList KindNames(const std::vector<FileKind>& kinds) {
    QStringList names;
    for (const FileKind kind : kinds) names << NameOf(kKindNames, kind);
    return names;
}

void ShowHint(const QString& text) {
    MainFrame().StatusBar().SetPaneTextCached(Pane::Message, text);
}

// The file dialog with the cabinet's filters and, in the Japanese mode, the choice of the code.
class CQuenzFileDialog : public FileDialog {
public:
    explicit CQuenzFileDialog(const Message& title)
        : FileDialog(Tr(title),
                     FromBytes(g_cabinet.GetFilterString(g_cabinet.live.form.documentType))) {
        SelectFilter(g_cabinet.filterIndex);
        SetDefaultExtension(
            kDefaultExtensions.at(static_cast<std::size_t>(g_cabinet.live.form.documentType)));
    }

    void AddCodeChoice(bool enabled) {
        if (g_englishMode) return;
        code_ = AddChoice(Tr("&Code:", "文字コード(&C):"), AllNames(kCodeNames));
        code_->setEnabled(enabled);
    }

    TextCode Code() const {
        // Without the box, as in the English mode, the answer is ShiftJis and not Auto.
        return code_ != nullptr ? TextCode{code_->currentIndex()} : TextCode::ShiftJis;
    }

    std::vector<std::string> Choose() {
        std::vector<std::string> paths = Run();
        // Cancel gives no paths and leaves the remembered filter as it was.
        if (!paths.empty()) g_cabinet.filterIndex = FilterIndex();
        // Takes away the hint that the open or save dialog put into the message pane.
        ShowHint({});
        return paths;
    }

private:
    QComboBox* code_ = nullptr;
};

bool FilterShows(const FileFilter& filter, const std::string& name) {
    std::string_view patterns = filter.pattern;
    while (!patterns.empty()) {
        // Cuts off one pattern per round. From "*.c; *.h" the first round takes "*.c" and removes
        // four characters, leaving " *.h". The second finds no semicolon and takes the rest, and
        // the min keeps the removal from going past the end. Blanks around a pattern are trimmed,
        // and a piece of nothing but blanks becomes empty and is skipped.
        std::string_view pattern = patterns.substr(0, patterns.find(';'));
        patterns.remove_prefix(std::min(pattern.size() + 1, patterns.size()));
        pattern.remove_prefix(std::min(pattern.find_first_not_of(' '), pattern.size()));
        pattern = pattern.substr(0, pattern.find_last_not_of(' ') + 1);
        if (!pattern.empty() && MatchesWildcard(name, pattern)) return true;
    }
    return false;
}

// The cabinet's filter that shows a file of that name: the remembered one, or else the first.
std::optional<int> FilterShowing(const std::string& name) {
    const std::vector<FileFilter>& filters =
        g_cabinet.live.filters.at(static_cast<std::size_t>(g_cabinet.live.form.documentType));
    const auto remembered = static_cast<std::size_t>(g_cabinet.filterIndex);
    // No value means that the selection can stay as it is, either because the remembered filter
    // already shows the name or, at the end, because no filter does. A negative index turns into a
    // huge one by the cast and fails the size test.
    if (remembered < filters.size() && FilterShows(filters[remembered], name)) return std::nullopt;
    for (std::size_t i = 0; i < filters.size(); ++i) {
        if (FilterShows(filters[i], name)) return static_cast<int>(i);
    }
    return std::nullopt;
}

QString FormatHint(FileFormat format) {
    return Tr(Str::CurrentCode).replace("%1", NameOf(kCodeNames, format.code)) +
           Tr(Str::CurrentLineEnd).arg(NameOf(kLineEndNames, format.lineEnd));
}

class CNewDocDlg : public Dialog {
public:
    CNewDocDlg() : Dialog(Tr("New", "新規作成"), HelpContext(Cmd::FileNew)) {
        list_->addItems(KindNames(kinds_));
        // A row is current from the start, so that Kind() does not meet the row -1, for which at()
        // would throw.
        list_->setCurrentRow(0);
        // Leaves room for one row more than there are kinds, so four kinds get the height of five
        // rows.
        list_->setFixedHeight(list_->sizeHintForRow(0) * (list_->count() + 1));
        Fields().Add({}, list_);
        connect(list_, &QListWidget::itemDoubleClicked, this, &Dialog::accept);
    }

    FileKind Kind() const { return kinds_.at(static_cast<std::size_t>(list_->currentRow())); }

private:
    std::vector<FileKind> kinds_ = DocumentKinds();
    QListWidget* list_ = new QListWidget;
};

}  // namespace

OpenChoice DoOpenDialog() {
    CQuenzFileDialog dialog(Str::OpenTitle);
    dialog.setFileMode(QFileDialog::ExistingFiles);

    std::vector<FileKind> kinds = DocumentKinds();
    // Makes Auto the first row, so in both modes row 0 is Auto and row 3 is Html.
    kinds.insert(kinds.begin(), FileKind::Auto);
    QComboBox* use = dialog.AddChoice(Tr("&Use:", "種類(&U):"), KindNames(kinds));
    const auto kind = [&] { return kinds.at(static_cast<std::size_t>(use->currentIndex())); };
    QObject::connect(use, &QComboBox::currentIndexChanged, &dialog, [&] {
        ShowHint(kind() == FileKind::Cabinet ? Tr(Str::CurrentCabinet).arg(FromPath(g_cabinetPath))
                                             : QString());
    });
    dialog.AddCodeChoice(true);
    auto* readOnly = new QCheckBox(Tr("&Read Only", "読み取り専用(&R)"));
    dialog.AddRow(readOnly);

    std::vector<std::string> paths = dialog.Choose();
    // Of twelve chosen files the first ten remain, while an empty list stays empty. The other
    // answers are filled in even after Cancel, so a caller has to look at the paths.
    paths.resize(std::min(paths.size(), kMaxOpenedFiles));
    return {paths, kind(), dialog.Code(), readOnly->isChecked()};
}

std::optional<SaveChoice> CQuenzApp::DoFileDialog(const std::string& proposedPath,
                                                  FileFormat format, bool formatFixed,
                                                  const Phrase* why) {
    CQuenzFileDialog dialog(Str::SaveAsTitle);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const View* view = MainFrame().GetActiveView();
    // Kept because Choose() overwrites the index with the filter that the dialog ends with.
    const int rememberedFilter = g_cabinet.filterIndex;
    std::optional<int> pageFilter;
    if (view != nullptr && &view->GetDocument().Template() == g_htmlTemplate) {
        dialog.SetDefaultExtension("html");
        // A text filter would hide the pages beside it.
        const std::string name = GetFileNameWithExt(proposedPath);
        // A proposed name that is not that of a page, such as "notes.txt", would lead to a text
        // filter, so "a.html" is looked up in its place.
        pageFilter = FilterShowing(IsHtmlFileName(name) ? name : "a.html");
        if (pageFilter) dialog.SelectFilter(*pageFilter);
    }
    // Comes after the extension for pages is set, so that switching the setting off clears that
    // one too.
    if (!g_useDefaultExtension) dialog.SetDefaultExtension({});
    dialog.ProposePath(saveInCurrentDirectory_ ? GetFileNameWithExt(proposedPath) : proposedPath);

    QComboBox* lineEnd = dialog.AddChoice(Tr(Str::LineEndLabel), AllNames(kLineEndNames));
    // With a fixed format both boxes are disabled, and the hint about the current format is left
    // out.
    lineEnd->setEnabled(!formatFixed);
    dialog.AddCodeChoice(!formatFixed);
    if (!formatFixed) ShowHint(FormatHint(format));
    if (why != nullptr) dialog.AddRow(new QLabel(Tr(*why)));

    // With a remembered filter 0 and a page filter 2, accepting the dialog with 2 still selected
    // brings back 0, while a switch to 1 is kept as the user's own choice.
    const std::vector<std::string> paths = dialog.Choose();
    // The filter chosen for a page is not the user's choice for the text files.
    if (pageFilter && g_cabinet.filterIndex == *pageFilter)
        g_cabinet.filterIndex = rememberedFilter;
    if (paths.empty()) return std::nullopt;
    // The length is counted in bytes, and a path of exactly kMaxPath is already refused.
    if (paths.front().size() >= kMaxPath) {
        ShowMessage(Str::InvalidFilename);
        return std::nullopt;
    }
    // Auto, the first row in both boxes, leaves that part of the format as the caller passed it.
    if (dialog.Code() != TextCode::Auto) format.code = dialog.Code();
    if (lineEnd->currentIndex() > 0) format.lineEnd = LineEnd{lineEnd->currentIndex()};
    return SaveChoice{paths.front(), format};
}

std::optional<FileKind> AskNewDocumentKind() {
    CNewDocDlg dialog;
    // The selected row is read only after the dialog was accepted, which a double click on a row
    // does as well.
    return dialog.Run() ? std::optional(dialog.Kind()) : std::nullopt;
}
