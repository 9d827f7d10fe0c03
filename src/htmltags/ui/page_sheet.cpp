#include "htmltags/ui/page_sheet.h"

#include <QGridLayout>
#include <QLabel>

#include "htmltags/ui/tag_fields.h"
#include "platform/qt_text.h"
#include "res/help_topics.h"
#include "res/strings_html_tags.h"

namespace {

constexpr int kMaxText = 80;

class CHTitlePage : public PropertyPage {
public:
    CHTitlePage(PageValues& values, FieldBytes bytes)
        : PropertyPage(Tr("Title", "タイトル"), HelpId::HtmlTitlePage) {
        Fields().Text(Tr("&Title:", "タイトル(&T):"), values.title, kMaxText, bytes);
    }
};

class CPageColor : public PropertyPage {
public:
    CPageColor(PageValues& values, FieldBytes bytes)
        : PropertyPage(Tr("Color", "色"), HelpId::HtmlColorPage) {
        Form form = Fields();
        form.Add(grid_);
        grid_->addWidget(new QLabel(Tr("Color", "色")), 0, kButtonColumn);
        grid_->addWidget(new QLabel(Tr("Value", "値")), 0, kValueColumn);
        grid_->addWidget(new QLabel(Tr("Application", "適用")), 0, kAppliedColumn);
        grid_->setColumnStretch(kAppliedColumn + 1, 1);
        AddColor(Tr("B&ackground:", "背景(&A):"), values.background);
        AddColor(Tr("&Text:", "文字(&T):"), values.text);
        AddColor(Tr("&Link:", "リンク(&L):"), values.link);
        AddColor(Tr("&Read Link:", "既読のリンク(&R):"), values.readLink);
        AddColor(Tr("&Selecting Link:", "選択中のリンク(&S):"), values.selectingLink);

        const QString imageLabel = Tr("Background &Image:", "背景のイメージ(&I):");
        grid_->setColumnMinimumWidth(kLabelColumn,
                                     fontMetrics().size(Qt::TextShowMnemonic, imageLabel).width());
        QLineEdit* image = form.Text(imageLabel, values.backgroundImage, kMaxText, bytes);
        AddBrowseButton(form, image, Str::BackgroundImage, Str::ImageFilter.phrase, bytes);
    }

private:
    enum Column { kLabelColumn, kButtonColumn, kValueColumn, kAppliedColumn };

    void AddColor(const QString& text, BodyColor& value) {
        auto* label = new QLabel(text, this);
        auto* button = new ColorButton(value.color, this);
        auto* applied = new QCheckBox(this);
        label->setBuddy(button);
        applied->setChecked(value.applied);
        applied->setAccessibleName(Tr("Application", "適用"));

        const int row = grid_->rowCount();
        grid_->addWidget(label, row, kLabelColumn);
        grid_->addWidget(button, row, kButtonColumn);
        grid_->addWidget(CreateColorValue(button), row, kValueColumn);
        grid_->addWidget(applied, row, kAppliedColumn, Qt::AlignHCenter);
        Fields().Store([=, &value] { value = {button->Color(), applied->isChecked()}; });
    }

    QGridLayout* grid_ = new QGridLayout;
};

}  // namespace

CHPagePS::CHPagePS(PageValues& values, int& rememberedPage, FieldBytes bytes)
    : PropertySheet(Tr(Str::PageTitle), rememberedPage), edited_(values) {
    AddPage<CHTitlePage>(edited_, bytes);
    AddPage<CPageColor>(edited_, bytes);
    connect(this, &QDialog::accepted, this, [this, &values] { values = edited_; });
}
