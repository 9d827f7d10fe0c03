// Modal dialogs and tabbed sheets, filled through a `Form`.
#pragma once

#include <QDialog>
#include <QPushButton>
#include <functional>
#include <optional>

#include "platform/form.h"

class QDialogButtonBox;
class QTabWidget;

// A form above OK and Cancel, and Help when it has a help context. It belongs to `DialogOwner()`.
class Dialog : public QDialog {
    Q_OBJECT

public:
    explicit Dialog(const QString& caption, std::optional<int> helpContext = std::nullopt);

    Form Fields();
    // A further button beside OK and Cancel.
    QPushButton* AddButton(const QString& text, std::function<void()> onClick);
    QPushButton* OkButton() const;

    // Shows the dialog, with the focus in its first field. True for OK.
    bool Run();
    // OK: checks every field, stores them all, and closes when `OnOK` agrees.
    void accept() override;

protected:
    virtual bool OnOK() { return true; }
};

// One page of a sheet. The Help button and F1 open `HelpContext(helpId)`.
class PropertyPage : public QWidget {
    Q_OBJECT

public:
    PropertyPage(const QString& title, int helpId);

    Form Fields();

    // Called each time the page comes to the front.
    virtual void OnSetActive() {}
};

// Leaving a page checks and stores its fields, and a refused field keeps the page in front; so
// pages work on a copy of the values, which the caller takes over after OK.
class PropertySheet : public QDialog {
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
    QPushButton* AddButton(const QString& text, std::function<void()> onClick);
    QPushButton* OkButton() const;
    // Checks and stores the fields of the page in front.
    bool StoreActivePage();

    bool Run();
    void accept() override;

private:
    void Adopt(PropertyPage* page);
};
