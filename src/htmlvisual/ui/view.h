// One pane of a visual document's window: the edit window between its rulers.
#pragma once

#include "htmlvisual/ui/document.h"
#include "text/ui/search_dialog.h"

class CHtwEV;

class CHtwView final : public View {
    Q_OBJECT

public:
    explicit CHtwView(CHtwDoc& document);

    static CommandMap<CHtwView>& Commands();
    static void BindCommands();

    // The cast holds because the constructor accepts only a `CHtwDoc`.
    CHtwDoc& Doc() const { return static_cast<CHtwDoc&>(GetDocument()); }
    CHtwEV& EditWindow() const { return *editWindow_; }

    void OnUpdate(Hint hint) override;
    CommandTarget* EditTarget() override;

protected:
    const CommandTable& Bindings() const override { return Commands(); }

private:
    // No Qt layout manages the children, so each change of size has to place them again.
    void resizeEvent(QResizeEvent* /*event*/) override { RecalcLayout(); }
    void paintEvent(QPaintEvent* event) override;
    void RecalcLayout();
    void PaintMarginBox(QPainter& painter, const QRect& box, Qt::Orientation edges) const;
    void ResetOtherCarets() const;

    void OnHtmlPage();
    void OnPrintPreview();
    void ShowFindReplaceDialog(CSearchDialog::Kind kind);
    void OnFindReplace(const SearchRequest& request);

    // Has to stay declared before the rulers: members are initialised in this order, and the
    // constructors of both rulers are handed `*editWindow_`.
    CHtwEV* editWindow_;
    QWidget* rulerBar_;
    QWidget* lineBar_;
};
