#include "custom/ui/new_cabinet_dialog.h"

#include "base/command_ids.h"
#include "base/paths.h"
#include "custom/ui/cabinet_pages.h"
#include "platform/file_dialog.h"
#include "platform/messages.h"
#include "platform/qt_text.h"
#include "res/strings.h"
#include "shell/model/settings.h"

namespace {

class CNewCabinetDlg : public Dialog {
public:
    explicit CNewCabinetDlg(const std::optional<NewCabinetChoice>& previous);

    NewCabinetChoice Choice() const { return {NewCabinetKind{kind_}, name_}; }

private:
    bool OnOK() override;
    void OnBrowse();

    std::string name_;
    int kind_;
    QLineEdit* nameField_;
};

CNewCabinetDlg::CNewCabinetDlg(const std::optional<NewCabinetChoice>& previous)
    : Dialog(Tr("New Cabinet", "新しいキャビネット"), HelpContext(Cmd::NewCabinet)),
      name_(previous ? previous->name : ""),
      kind_(previous ? static_cast<int>(previous->kind) : -1) {
    Form form = Fields();
    nameField_ = form.Text(Tr("Cabinet &Name:", "キャビネット名(&N):"), name_, kMaxCabinetName,
                           FieldBytes::Path);
    form.ButtonBeside(nameField_, Tr("&Browse...", "参照(&B)..."), [this] { OnBrowse(); });
    form.Choice(Tr(kDocumentTypeLabel),
                DocumentTypeNames() << Tr("Copy the active cabinet", "現在のキャビネットをコピー"),
                kind_);
}

bool CNewCabinetDlg::OnOK() {
    if (!IsValidCabinetName(name_)) {
        ShowMessage(Str::InvalidPathName);
        return RefuseField(nameField_);
    }
    // The extension counts towards the field's limit.
    nameField_->setText(FromPath(WithCabinetExtension(name_)));
    return StoreFields();
}

void CNewCabinetDlg::OnBrowse() {
    if (const std::optional<std::string> path = BrowseForCabinet(Tr(Str::Browse), {}))
        nameField_->setText(FromPath(*path));
}

}  // namespace

std::optional<NewCabinetChoice> AskForNewCabinet(const std::optional<NewCabinetChoice>& previous) {
    CNewCabinetDlg dialog(previous);
    return dialog.Run() ? std::optional(dialog.Choice()) : std::nullopt;
}

std::optional<std::string> BrowseForCabinet(const QString& title, const std::string& proposed) {
    FileDialog dialog(title, Tr("Cabinet Files(*.cab)|*.cab|All Files(*.*)|*.*||",
                                "キャビネット(*.cab)|*.cab|すべてのファイル(*.*)|*.*||"));
    dialog.SetDefaultExtension("cab");
    dialog.ProposePath(DirectoryOf(g_cabinetPath) + '/' + proposed);
    const std::string directory = CurrentDirectory();
    const std::vector<std::string> paths = dialog.Run();
    ChangeCurrentDirectory(directory);
    return paths.empty() ? std::nullopt : std::optional(paths.front());
}
