// One pane of a text document's window: the edit window between its rulers, or the hex view.
#pragma once

#include "shell/ui/text_window.h"
#include "text/ui/document.h"

class CQuenzEV;
class QGridLayout;

class CQuenzView : public TextView {
    Q_OBJECT

public:
    explicit CQuenzView(CQuenzDoc& document);

    static CommandMap<CQuenzView>& Commands();

    CQuenzDoc& Doc() const { return static_cast<CQuenzDoc&>(GetDocument()); }
    bool IsTextMode() const { return Doc().Mode() == DocMode::Text; }
    // Null for a binary document.
    CQuenzEV* EditWindow() const { return editWindow_; }

    CaretInfo GetCaretInfo() const override;
    void RestoreCaret(const CaretInfo& info) override;
    void GotoLine(int line, int column) override;

    void OnUpdate(Hint hint) override;
    CommandTarget* EditTarget() override;

    void OnReadOnly();

protected:
    const CommandTable& Bindings() const override { return Commands(); }

private:
    void CreateEditWindow(QGridLayout& grid);

    CQuenzEV* editWindow_ = nullptr;
};

void BindViewCommands();

// Each is null when the active window is not of its kind.
CQuenzView* ActiveTextView();
CQuenzEV* ActiveEditWindow();
