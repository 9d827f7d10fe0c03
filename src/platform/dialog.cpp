/*
 * Builds modal dialogs and tabbed sheets around one row of buttons, which is moved below the body
 * at the first show, when the default button and the first focus are settled too. OK goes through
 * the virtual `accept`, so a form or a sheet closes only after its fields have been stored. A
 * sheet then stores just the page in front, since turning away from a page has stored that one
 * already. `activePage_` is the page that counts, and the tab widget is brought in line with it.
 */
#include "platform/dialog.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "base/command_ids.h"
#include "platform/messages.h"
#include "platform/qt_text.h"

namespace {

void FocusFirstField(QWidget* body) {
    // The focus chain is a ring through the whole window, so the walk ends when it is back at
    // `body`, and widgets outside the body have to be passed over.
    for (QWidget* widget = body->nextInFocusChain(); widget != body;
         widget = widget->nextInFocusChain()) {
        const auto* button = qobject_cast<QAbstractButton*>(widget);
        // Of a group of radio buttons only the checked one may take the focus.
        const bool otherRadio = button && button->inherits("QRadioButton") && !button->isChecked();
        // The visibility is asked relative to `body`, because the dialog itself is still hidden
        // when this runs.
        if (body->isAncestorOf(widget) && (widget->focusPolicy() & Qt::TabFocus) &&
            widget->isEnabled() && widget->isVisibleTo(body) && !otherRadio) {
            widget->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

}  // namespace

ButtonDialog::ButtonDialog(const QString& caption)
    : QDialog(DialogOwner()),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
    setWindowTitle(caption);
    new QVBoxLayout(this);
    OkButton()->setText("OK");
    CancelButton()->setText(Tr("Cancel", "キャンセル"));
    // The call is virtual, so the button reaches the `accept` of the derived class with its
    // checks.
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QPushButton* ButtonDialog::AddButton(const QString& text, std::function<void()> onClick) {
    QPushButton* button = buttons_->addButton(text, QDialogButtonBox::ActionRole);
    connect(button, &QPushButton::clicked, this, std::move(onClick));
    return button;
}

QPushButton* ButtonDialog::OkButton() const {
    return buttons_->button(QDialogButtonBox::Ok);
}

QPushButton* ButtonDialog::CancelButton() const {
    return buttons_->button(QDialogButtonBox::Cancel);
}

bool ButtonDialog::Run() {
    return exec() == Accepted;
}

void ButtonDialog::setVisible(bool visible) {
    // Only the first show gets in here; hiding the dialog and showing it again leaves buttons,
    // default and focus alone.
    if (visible && !std::exchange(shown_, true)) {
        // Entering the window anew puts the buttons behind all fields in the tab order.
        buttons_->setParent(nullptr);
        layout()->addWidget(buttons_);
        if (std::ranges::none_of(findChildren<QPushButton*>(), &QPushButton::isDefault))
            OkButton()->setDefault(true);
        AlignGroupLabels(this);
        OnFirstShow();
        // `OnFirstShow` may have chosen the focus already, as a sheet does for its active page,
        // and that choice stands.
        if (focusWidget() == nullptr) FocusFirstField(body_);
    }
    QDialog::setVisible(visible);
}

void ButtonDialog::SetBody(QWidget* body) {
    body_ = body;
    layout()->addWidget(body);
}

void ButtonDialog::OfferHelp(std::function<int()> context) {
    buttons_->addButton(QDialogButtonBox::Help)->setText(Tr("&Help", "ヘルプ"));
    connect(buttons_, &QDialogButtonBox::helpRequested, this,
            [context = std::move(context)] { ShowHelp(context()); });
}

void ButtonDialog::keyPressEvent(QKeyEvent* event) {
    QPushButton* help = buttons_->button(QDialogButtonBox::Help);
    if (help != nullptr && event->key() == Qt::Key_F1)
        help->click();
    else
        QDialog::keyPressEvent(event);
}

Dialog::Dialog(const QString& caption, std::optional<int> helpContext)
    : ButtonDialog(caption), form_(new QWidget(this), fields_) {
    form_.Container()->layout()->setContentsMargins(0, 0, 0, 0);
    SetBody(form_.Container());
    if (helpContext) OfferHelp([context = *helpContext] { return context; });
}

void Dialog::accept() {
    // `OnOK` runs after the fields have been stored, so it sees the new values; when it returns
    // false the dialog stays open, but the values stay stored.
    if (StoreFields() && OnOK()) QDialog::accept();
}

PropertyPage::PropertyPage(const QString& title, int helpId)
    : helpId_(helpId), form_(this, fields_) {
    setWindowTitle(title);
}

PropertySheet::PropertySheet(const QString& caption, int& rememberedPage)
    : ButtonDialog(caption), tabs_(new QTabWidget(this)), rememberedPage_(rememberedPage) {
    tabs_->setUsesScrollButtons(false);
    SetBody(tabs_);
    OfferHelp([this] { return HelpContext(ActivePage()->HelpId()); });
    // The tab widget knows these keys too, but a combo box does not pass them on.
    new QShortcut(Qt::CTRL | Qt::Key_Tab, this, this, [this] { TurnPage(1); });
    new QShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, this, this, [this] { TurnPage(-1); });
}

bool PropertySheet::StoreActivePage() {
    return ActivePage()->StoreFields();
}

void PropertySheet::accept() {
    if (StoreActivePage()) QDialog::accept();
}

void PropertySheet::done(int result) {
    // OK and Cancel both end in `done`, so the page is remembered either way.
    rememberedPage_ = activePage_;
    QDialog::done(result);
}

void PropertySheet::OnFirstShow() {
    // A remembered index that the sheet does not have, such as 5 among 4 pages, falls back to the
    // first page.
    activePage_ = rememberedPage_ >= 0 && rememberedPage_ < tabs_->count() ? rememberedPage_ : 0;
    tabs_->setCurrentIndex(activePage_);
    // Connected only now, so that neither adding the tabs nor the line above counts as leaving a
    // page.
    connect(tabs_, &QTabWidget::currentChanged, this, &PropertySheet::OnTabChosen);
    ActivePage()->OnSetActive();
    FocusFirstField(ActivePage());
}

void PropertySheet::Adopt(PropertyPage* page) {
    tabs_->addTab(page, page->windowTitle());
}

PropertyPage* PropertySheet::ActivePage() const {
    // The cast relies on `Adopt` being the way in which pages get into the tab widget.
    return static_cast<PropertyPage*>(tabs_->widget(activePage_));
}

void PropertySheet::TurnPage(int step) {
    // Adding the count keeps the sum from going negative: with 4 pages, a step of -1 from page 0
    // gives (0 - 1 + 4) % 4 = 3, and a step of 1 from page 3 gives 0.
    tabs_->setCurrentIndex((activePage_ + step + tabs_->count()) % tabs_->count());
}

// A tab widget cannot be asked before it turns a page, so the page is turned back for its check.
void PropertySheet::OnTabChosen(int index) {
    // The calls of `setCurrentIndex` below emit the signal again, and `switching_` stops those
    // rounds. The index is -1 when no tab is left.
    if (switching_ || index < 0) return;
    const QScopedValueRollback switching(switching_, true);
    tabs_->setCurrentIndex(activePage_);
    // On a refusal the old page is already back in front, and `activePage_` has not changed.
    if (!StoreActivePage()) return;
    activePage_ = index;
    tabs_->setCurrentIndex(index);
    ActivePage()->OnSetActive();
}
