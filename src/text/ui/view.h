// One pane of a text document's window: the edit window between its rulers, or the hex view.
#pragma once

#include "shell/ui/text_window.h"
#include "text/ui/document.h"

class CLineBar;
class CQuenzBV;
class CQuenzEV;
class CRulerBar;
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
    // Null for a text document.
    CQuenzBV* HexView() const { return hexView_; }

    CaretInfo GetCaretInfo() const override;
    void RestoreCaret(const CaretInfo& info) override;
    void GotoLine(int line, int column) override;

    void OnUpdate(Hint hint) override;
    CommandTarget* EditTarget() override;

    void OnReadOnly();
    // Shows, hides and sizes the rulers as the settings and the font say.
    void LayoutChildren();

protected:
    const CommandTable& Bindings() const override { return Commands(); }

private:
    void CreateEditWindow(QGridLayout& grid);
    void CreateHexView(QGridLayout& grid);

    CQuenzEV* editWindow_ = nullptr;
    CRulerBar* columnRuler_ = nullptr;
    CLineBar* lineRuler_ = nullptr;
    CQuenzBV* hexView_ = nullptr;
};

void BindViewCommands();

// Each is null when the active window is not of its kind.
CQuenzView* ActiveTextView();
CQuenzEV* ActiveEditWindow();
