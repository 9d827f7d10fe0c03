// The window in which a visual page is shown and edited.
#pragma once

#include <functional>

#include "htmlvisual/model/block_tags.h"
#include "htmlvisual/model/editor.h"
#include "htmlvisual/model/search.h"
#include "htmlvisual/ui/document.h"
#include "platform/commands.h"
#include "platform/input_window.h"

class CHtwEV final : public InputWindow, public CommandTarget, private HtwObserver {
    Q_OBJECT

public:
    CHtwEV(CHtwDoc& document, QWidget* parent);
    ~CHtwEV() override;

    static CommandMap<CHtwEV>& Commands();
    static void BindCommands();

    CHtwDoc& Doc() const { return document_; }
    HtwEditor& Editor() { return editor_; }
    const HtwEditor& Editor() const { return editor_; }

    // The point of the page that is in the window's corner.
    QPoint ScrollPosition() const;
    // The top of the caret, in the page.
    QPoint CaretPoint() const { return caretRect_.topLeft(); }

    // Drops the selection, and the format chosen for what is typed next.
    void ResetCaret();
    void UpdatePositionIndicator() const;

    void OnFindNext(const SearchRequest& request);
    void OnReplace(const SearchRequest& request);

signals:
    void CaretMoved();
    void Scrolled();
    // The focus went to another window, not merely to a menu.
    void FocusLeft();

protected:
    const CommandTable& Bindings() const override { return Commands(); }

private:
    const HtwLayout& Layout() const { return document_.Model().Layout(); }
    const HtwCursor& Cursor() const { return editor_.Cursor(); }

    // Painting, scrolling and the caret.
    void OnPageChanged(const HtwChange& change) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    CaretShape GetCaretShape() const override;
    // The composition wraps at the right edge of the text, onto lines as high as the caret's.
    std::vector<QRect> PlaceComposition(std::span<const ComposedChar> chars) const override;
    void ScrollIntoView(std::span<const QRect> areas) override;
    void ScrollToCaret();
    Band WithOverhang(Band rows) const;
    void InvalidateRows(Band rows);
    void InvalidateText(Offset from, Offset to);
    QRect SelectedPart(const HtwLine& line) const;
    void SetScrollRanges();
    // Both bring the window up to date with the editor's caret and selection.
    void FollowCursor();
    void ShowCursor();
    void ShowSelection();

    // Keys and the mouse.
    CodePage TypedCodePage() const override { return CodePage::ShiftJis932; }
    bool OnKeyDown(int key, Qt::KeyboardModifiers modifiers) override;
    void OnChar(std::string_view bytes, Qt::KeyboardModifiers modifiers) override;
    void OnPress(QPoint point, Qt::KeyboardModifiers modifiers) override;
    void OnDragTo(QPoint point) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void MoveCaret(Motion move, Selecting selecting);

    // Commands.
    // Runs an edit unless the document is read-only, and shows what came of it.
    void Edit(const std::function<HtwResult()>& edit);
    void Report(const HtwResult& result);
    void OnDelete();
    void OnEditCopy();
    void OnEditCut();
    void OnEditPaste();
    void OnEditUndo();
    void OnHtmlCharacter();
    void OnHtmlLink();

    CHtwDoc& document_;
    HtwEditor editor_;
    // As the window shows them; the caret in the page.
    QRect caretRect_;
    TextRange selection_;
};
