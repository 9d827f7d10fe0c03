// The window in which a binary document is edited byte by byte. It records no operations.
#pragma once

#include "platform/commands.h"
#include "text/model/hex_caret.h"
#include "text/model/match_options.h"
#include "text/ui/cell_window.h"
#include "text/ui/document.h"

class CQuenzBV : public CellWindow, public CommandTarget, private TextObserver {
    Q_OBJECT

public:
    CQuenzBV(CQuenzDoc& document, QWidget* parent);
    ~CQuenzBV() override;

    static CommandMap<CQuenzBV>& Commands();
    static void BindCommands();

    const HexCaret& Caret() const { return caret_; }
    void OnSettingsChanged();
    // The top line and the caret's offset. A line that does not exist is ignored.
    CaretInfo GetCaretPosition() const;
    void GotoPosition(const CaretInfo& info);

protected:
    const CommandTable& Bindings() const override { return Commands(); }

private:
    const CTextBuffer& Text() const { return document_.Model().Text(); }
    bool HasSelection() const { return !caret_.Selection().IsEmpty(); }

    void PaintRows(QPainter& painter, int first, int last) override;
    // In the character part the bytes run on into the next line, as they will stand.
    std::vector<Cell> CellsOfTyped(std::string_view bytes) const override;
    void InvertSelection(QPainter& painter, int line) const;
    // Brings the scroll range, the drawn caret and the drawn selection up to date.
    void Refresh();
    // The same, and scrolls to the caret.
    void ShowCaretCell();
    void OnTextChanged(const TextChange& change) override;

    bool OnKeyDown(int key, Qt::KeyboardModifiers modifiers) override;
    bool OnCaretKey(int key, Qt::KeyboardModifiers modifiers);
    void OnChar(std::string_view bytes, Qt::KeyboardModifiers modifiers) override;
    void OnLButtonDown(Cell cell, Qt::KeyboardModifiers modifiers) override;
    void OnDrag(Cell cell) override;
    void Apply(const HexEdit& edit);

    void OnEditUndo();
    void OnEditRedo();
    void GoTo(Offset pos);
    void OnEditCopy();
    void OnEditCut();
    void OnEditPaste();
    void OnEditSelectAll();
    void OnJump();
    void FindFromBox(SearchDirection direction);

    CQuenzDoc& document_;
    HexCaret caret_;
    TextRange shownSelection_;
};
