#include "htmltags/ui/table_wizard.h"

#include <QGridLayout>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <functional>
#include <utility>

#include "base/command_ids.h"
#include "htmltags/ui/tag_fields.h"
#include "platform/messages.h"
#include "platform/qt_text.h"
#include "res/strings_html_tags.h"

namespace {

constexpr int kHelpId = static_cast<int>(Cmd::HtmlTableWizard);
constexpr Range kCountRange{1, kWizardSize};
constexpr int kPageColumns = kWizardSize / 2;
constexpr int kMaxCaption = 80;

// Both count from 1, as the user sees them.
struct CellNumber {
    int row = 1;
    int column = 1;
};

class CTableAtrPage : public PropertyPage {
public:
    explicit CTableAtrPage(WizardValues& values) : PropertyPage(Tr("Attribute", "属性"), kHelpId) {
        Form form = Fields();
        form.Number(Tr("&Row Count:", "行数(&R):"), values.rows, kCountRange);
        form.Number(Tr("&Column Count:", "列数(&C):"), values.columns, kCountRange);
        form.Text(Tr("&Title:", "表題(&T):"), values.caption, kMaxCaption);
        form.Check(Tr("&Add Frame", "枠を付ける(&A)"), values.frame);
    }
};

class CCellPositionDlg : public Dialog {
public:
    // The column must be one of the page that starts with `firstColumn`.
    CCellPositionDlg(CellNumber& cell, CellAlignment& alignment, int firstColumn)
        : Dialog(Tr("Position", "位置")) {
        Form form = Fields();
        form.Rule([this, firstColumn] {
            const bool onFirstPage = column_->Value().value_or(0) <= kPageColumns;
            if (onFirstPage == (firstColumn == 1)) return true;
            Beep();
            return RefuseField(column_);
        });
        Form numbers = form.Group(Tr("Cell", "セル"));
        numbers.Number(Tr("&Row Number:", "行番号(&R):"), cell.row, kCountRange);
        column_ = numbers.Number(Tr("&Column Number:", "列番号(&C):"), cell.column, kCountRange);
        AddAlignment(form, alignment);
    }

private:
    CNumEdit* column_ = nullptr;
};

// The text of one cell, which may have several lines.
class CellEdit : public QPlainTextEdit {
public:
    CellEdit(const std::string& text, std::function<void()> onFocus, QWidget* parent)
        : QPlainTextEdit(FromBytes(text), parent), onFocus_(std::move(onFocus)) {
        setTabChangesFocus(true);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        document()->setDocumentMargin(1);
        KeepTypingInCodePage(this);
    }

    std::string Bytes() const {
        return ToBytes(document()
                           ->toRawText()
                           .replace(QChar::ParagraphSeparator, "\r\n")
                           .replace(QChar::LineSeparator, "\r\n"));
    }

    QSize sizeHint() const override {
        const int edges = 2 * (frameWidth() + 2);
        return {fontMetrics().horizontalAdvance('0') * 14 + edges,
                2 * fontMetrics().lineSpacing() + edges};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void focusInEvent(QFocusEvent* event) override {
        QPlainTextEdit::focusInEvent(event);
        onFocus_();
    }
    void insertFromMimeData(const QMimeData* source) override {
        insertPlainText(FromBytes(ToBytes(source->text())));
    }

private:
    std::function<void()> onFocus_;
};

// All the rows of four columns.
class CTableDataPage : public PropertyPage {
public:
    CTableDataPage(const QString& title, WizardValues& values, int firstColumn)
        : PropertyPage(title, kHelpId),
          values_(values),
          firstColumn_(firstColumn),
          last_{1, firstColumn} {
        Form form = Fields();
        form.Add(grid_);
        for (int row = 1; row <= kWizardSize; ++row) {
            grid_->addWidget(new QLabel(QString::number(row)), row, 0);
            for (int i = 0; i < kPageColumns; ++i) AddCell({row, firstColumn + i});
        }
        for (int i = 0; i < kPageColumns; ++i) {
            grid_->addWidget(new QLabel(QString::number(firstColumn + i)), 0, i + 1,
                             Qt::AlignHCenter);
        }

        auto* position = new QPushButton(Tr("&Position...", "位置(&P)..."), this);
        connect(position, &QPushButton::clicked, this, &CTableDataPage::OnPosition);
        auto* line = new QHBoxLayout;
        form.Add(line);
        line->addWidget(new QLabel(Tr("Horizontal Align:", "横位置:")));
        line->addWidget(horizontal_, 1);
        line->addWidget(new QLabel(Tr("Vertical Align:", "縦位置:")));
        line->addWidget(vertical_, 1);
        line->addWidget(position);
        for (QLabel* shown : {horizontal_, vertical_}) {
            shown->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        }
    }

    void OnSetActive() override {
        if (!std::exchange(opened_, true)) SelectCell(last_);
    }

private:
    WizardCell& At(CellNumber cell) const { return values_.At(cell.row - 1, cell.column - 1); }
    int GridColumn(CellNumber cell) const { return cell.column - firstColumn_ + 1; }

    void AddCell(CellNumber cell) {
        auto* edit = new CellEdit(
            At(cell).text, [this, cell] { ShowAlignment(cell); }, this);
        grid_->addWidget(edit, cell.row, GridColumn(cell));
        // An untouched text keeps its bytes, also those that the code page cannot show.
        Fields().Store([this, cell, edit, shown = edit->Bytes(), kept = At(cell).text] {
            At(cell).text = edit->Bytes() == shown ? kept : edit->Bytes();
        });
    }

    void ShowAlignment(CellNumber cell) {
        horizontal_->setText(HorizontalAlignNames()[At(cell).alignment.horizontal]);
        vertical_->setText(VerticalAlignNames()[At(cell).alignment.vertical]);
    }

    void SelectCell(CellNumber cell) {
        auto* edit =
            static_cast<CellEdit*>(grid_->itemAtPosition(cell.row, GridColumn(cell))->widget());
        edit->setFocus();
        edit->selectAll();
        ShowAlignment(cell);
    }

    void OnPosition() {
        CellAlignment alignment = At(last_).alignment;
        if (!CCellPositionDlg(last_, alignment, firstColumn_).Run()) return;
        At(last_).alignment = alignment;
        SelectCell(last_);
    }

    WizardValues& values_;
    int firstColumn_;
    CellNumber last_;  // of the Position dialog
    bool opened_ = false;
    QGridLayout* grid_ = new QGridLayout;
    QLabel* horizontal_ = new QLabel(this);
    QLabel* vertical_ = new QLabel(this);
};

}  // namespace

CTablePS::CTablePS(WizardValues& values, int& rememberedPage)
    : PropertySheet(Tr(Str::TableWizard), rememberedPage), edited_(values) {
    AddPage<CTableAtrPage>(edited_);
    AddPage<CTableDataPage>(Tr("Data 1", "データ 1"), edited_, 1);
    AddPage<CTableDataPage>(Tr("Data 2", "データ 2"), edited_, 1 + kPageColumns);
    connect(this, &QDialog::accepted, this, [this, &values] { values = edited_; });
}
