#include <QButtonGroup>

#include "custom/ui/cabinet_pages.h"
#include "custom/ui/list_editor.h"
#include "custom/ui/list_layout.h"
#include "platform/messages.h"
#include "platform/qt_text.h"
#include "res/help_topics.h"

namespace {

constexpr int kMaxFilterText = 40;

class CFilterPage : public PropertyPage {
public:
    explicit CFilterPage(CabinetSettings& settings);

private:
    std::vector<FileFilter>& Filters() { return filters_[type_]; }
    bool SaveEntry();
    void ShowEntry();
    void OnType(int type);
    void OnNew();
    void OnInitialize();

    std::array<std::vector<FileFilter>, 3>& filters_;
    int type_;
    QButtonGroup* types_;
    ListEditor<FileFilter> editor_;
    QPushButton* new_;
    ByteLineEdit* title_ = new ByteLineEdit(kMaxFilterText, FieldBytes::DocumentText);
    ByteLineEdit* wildCards_ = new ByteLineEdit(kMaxFilterText, FieldBytes::DocumentText);
};

CFilterPage::CFilterPage(CabinetSettings& settings)
    : PropertyPage(Tr("Filter", "フィルタ"), HelpId::FilterPage),
      filters_(settings.filters),
      type_(static_cast<int>(settings.form.documentType)),
      types_(Fields().Radios({Tr("N&ormal", "通常(&O)"), "&C", "C&++"}, type_, Qt::Horizontal)),
      editor_(this, {[](const FileFilter& filter, QListWidgetItem& item) {
                         item.setText(FromBytes(filter.name));
                     },
                     [this] { return SaveEntry(); }, [this] { ShowEntry(); }}) {
    auto* buttons = new ButtonColumn;
    new_ = buttons->Add({"&New", "新規(&N)"}, [this] { OnNew(); });
    buttons->Add(kDeleteButton, [this] { editor_.Delete(); });
    buttons->Add(kMoveUpButton, [this] { editor_.MoveUp(); });
    buttons->Add(kMoveDownButton, [this] { editor_.MoveDown(); });
    buttons->Add(kInitializeButton, [this] { OnInitialize(); });

    Form form = Fields();
    form.Add(SideBySide({Captioned(Tr("&Filter", "フィルタ(&F)"), editor_.List()), buttons}));
    form.Add(Tr("Filter &Title:", "タイトル(&T):"), title_);
    form.Add(Tr("&Wild Cards:", "ワイルドカード(&L):"), wildCards_);
    form.Rule([this] { return SaveEntry(); });

    connect(types_, &QButtonGroup::idClicked, this, &CFilterPage::OnType);
    connect(title_, &QLineEdit::textEdited, this,
            [this](const QString& text) { editor_.SetShownText(text); });
    editor_.Edit(Filters());
}

// A "|" would end the field in the filter string.
bool CFilterPage::SaveEntry() {
    if (editor_.Shown() == nullptr) return RefuseWithBeep(new_);
    for (ByteLineEdit* field : {title_, wildCards_})
        if (!field->Fits() || field->text().contains('|')) return RefuseWithBeep(field);
    if (wildCards_->text().isEmpty()) return RefuseWithBeep(wildCards_);
    *editor_.Shown() = {title_->Value(), wildCards_->Value()};
    return true;
}

void CFilterPage::ShowEntry() {
    const FileFilter* shown = editor_.Shown();
    title_->SetValue(shown ? shown->name : "");
    wildCards_->SetValue(shown ? shown->pattern : "");
    EnableField(title_, shown != nullptr);
    EnableField(wildCards_, shown != nullptr);
}

void CFilterPage::OnType(int type) {
    if (type == type_) return;
    if (!SaveEntry()) return types_->button(type_)->setChecked(true);
    type_ = type;
    editor_.Edit(Filters());
}

void CFilterPage::OnNew() {
    if (editor_.Count() > 0 && !SaveEntry()) return;
    if (editor_.Count() >= kMaxFilters) return Beep();
    editor_.Append({"New(*.*)", "*.*"});
}

void CFilterPage::OnInitialize() {
    Filters() = DefaultFilters(DocumentType{type_});
    editor_.Edit(Filters());
}

}  // namespace

void AddFilterPage(PropertySheet& sheet, CabinetSettings& settings) {
    sheet.AddPage<CFilterPage>(settings);
}
