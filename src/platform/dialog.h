// Modal dialogs and tabbed sheets, filled through a `Form`.
#pragma once

#include <QDialog>
#include <QPushButton>
#include <functional>
#include <optional>

#include "platform/form.h"

class QDialogButtonBox;
class QTabWidget;

// What dialogs and sheets share: a body above a row of buttons. It belongs to `DialogOwner()`.
class ButtonDialog : public QDialog {
    Q_OBJECT

public:
    // A further button beside OK and Cancel.
    QPushButton* AddButton(const QString& text, std::function<void()> onClick);
    QPushButton* OkButton() const;
    QPushButton* CancelButton() const;

    // Shows the dialog, with the focus in its first field. True for OK.
    bool Run();
    void setVisible(bool visible) override;

protected:
    explicit ButtonDialog(const QString& caption);

    void SetBody(QWidget* body);
    // Adds the Help button, which F1 presses too.
    void OfferHelp(std::function<int()> context);
    void keyPressEvent(QKeyEvent* event) override;

    // Called once, when every field has been added and before the dialog is seen.
    virtual void OnFirstShow() {}

private:
    QDialogButtonBox* buttons_;
    QWidget* body_ = nullptr;
    bool shown_ = false;
};

// A form above OK and Cancel, and Help when it has a help context.
class Dialog : public ButtonDialog {
    Q_OBJECT

public:
    explicit Dialog(const QString& caption, std::optional<int> helpContext = std::nullopt);

    Form Fields() { return form_; }
    // Checks every field and stores them all, as OK does; for a further button.
    bool StoreFields() { return fields_.CheckAndStore(); }

    // OK: checks every field, stores them all, and closes when `OnOK` agrees.
    void accept() override;

protected:
    virtual bool OnOK() { return true; }

private:
    FieldSet fields_;
    Form form_;
};

// One page of a sheet. The Help button and F1 open `HelpContext(helpId)`.
class PropertyPage : public QWidget {
    Q_OBJECT

public:
    PropertyPage(const QString& title, int helpId);

    Form Fields() { return form_; }
    bool StoreFields() { return fields_.CheckAndStore(); }
    int HelpId() const { return helpId_; }

    // Called each time the page comes to the front.
    virtual void OnSetActive() {}

private:
    int helpId_;
    FieldSet fields_;
    Form form_;
};

// Leaving a page checks and stores its fields, and a refused field keeps the page in front; so
// pages work on a copy of the values, which the caller takes over after OK.
class PropertySheet : public ButtonDialog {
    Q_OBJECT

public:
    // The sheet opens on page `rememberedPage`, and leaves there the page on which it closes.
    PropertySheet(const QString& caption, int& rememberedPage);

    // The sheet owns its pages.
    template <class Page, class... Arguments>
    Page& AddPage(Arguments&&... arguments) {
        auto* page = new Page(std::forward<Arguments>(arguments)...);
        Adopt(page);
        return *page;
    }
    // Checks and stores the fields of the page in front.
    bool StoreActivePage();

    void accept() override;
    void done(int result) override;

protected:
    void OnFirstShow() override;

private:
    void Adopt(PropertyPage* page);
    PropertyPage* ActivePage() const;
    void TurnPage(int step);
    void OnTabChosen(int index);

    QTabWidget* tabs_;
    int& rememberedPage_;
    int activePage_ = 0;
    bool switching_ = false;
};
