// The window in which a text is edited. It holds the caret, the selection and the scroll position,
// and keeps them valid through every change of the model, whoever makes it. Its command handlers
// are defined in the files of their features.
#pragma once

#include <QTimer>
#include <functional>
#include <optional>
#include <string_view>

#include "custom/model/operation_recorder.h"
#include "platform/commands.h"
#include "text/model/caret.h"
#include "text/model/edit_plan.h"
#include "text/model/mark_commands.h"
#include "text/model/motions.h"
#include "text/model/search_requests.h"
#include "text/model/tag_line.h"
#include "text/model/typing.h"
#include "text/ui/cell_window.h"
#include "text/ui/document.h"

class TextMatcher;
struct ItemTags;
struct TagPair;

class CQuenzEV : public CellWindow, public CommandTarget, private TextObserver {
    Q_OBJECT

public:
    CQuenzEV(CQuenzDoc& document, QWidget* parent);
    ~CQuenzEV() override;

    static CommandMap<CQuenzEV>& Commands();

    CQuenzDoc& Doc() const { return document_; }
    const CTextBuffer& Text() const { return document_.Model().Text(); }
    const RowIndex& Rows() const { return document_.Model().Rows(); }

    // The caret. With the free cursor its cell may lie beyond the end of the row.
    Cell Caret() const { return caret_.Position(); }
    // The column that Up and Down aim for.
    int DesiredColumn() const { return caret_.DesiredColumn(); }
    CellPosition CaretPosition() const;
    // Where typing would go: after the row's text when the caret stands beyond it.
    Offset CaretOffset() const { return caret_.GetOffset(); }
    // Both keep the caret in sight, and leave the selection alone.
    void SetCaret(Cell cell);
    void MoveCaretTo(Offset pos);

    bool HasSelection() const { return caret_.HasSelection(); }
    std::optional<TextRange> StreamSelection() const { return caret_.Stream(); }
    std::optional<Box> BoxSelection() const { return caret_.SelectedBox(); }
    bool HasStreamSelection() const { return StreamSelection().has_value(); }
    // Selects between two offsets in either order, and puts the caret at the second.
    void SelectRange(Offset anchor, Offset caret);
    // Selects without moving the caret or scrolling.
    void Select(TextRange range);
    void ClearSelection();
    // Selects whole rows, from the row where such a selection began up to `row`.
    void ExtendLineSelection(int row);
    // What Copy would put on the clipboard.
    std::string SelectedBytes() const;
    // Deletes a selection of either kind, with its undo record.
    bool DeleteSelection();

    // Scrolls a range that is out of sight to the middle of the window.
    void ShowMarkRow(TextRange range);
    // Takes the document's layout and font anew. The top row and the caret keep their text.
    void Reinitialize();
    void UpdatePositionIndicator() const;

    // Inserts with an undo record and puts the caret after the bytes.
    bool InsertAt(Offset pos, std::string_view bytes);
    // A command's text is not recorded and never overwrites.
    enum class Typing { Keyboard, Command };
    bool InsertTyped(std::string_view bytes, Typing typing = Typing::Keyboard);
    void DeleteChars(int count);
    // Acts as one of the recordable keys; `modifiers` holds `kRecordedShift` and `kRecordedCtrl`.
    void PressKey(OperationKind key, int modifiers = 0);

    void OnEditUndo();
    void OnEditRedo();
    void OnEditCopy();
    void OnEditCut();
    void OnEditPaste();
    void OnPopupMenuKey();

    void OnToggleBookmark();
    void OnGoToBookmark(MarkDirection direction);
    void OnClearAllBookmarks();
    void OnToggleTextMark();
    void OnGoToTextMark(MarkDirection direction);
    void OnClearAllTextMarks();

    // Editing commands: text/ui.
    // Returns where the text that the plan covers now lies; nothing when the plan was refused.
    std::optional<TextRange> RunPlan(const std::function<EditPlan()>& makePlan);
    void OnSelectAll();
    void OnAddCopy();
    void OnAddCut();
    void OnMatchBracket();
    void OnJump();
    void OnInsertDate();
    void OnInsertTime();
    void OnInsertString();

    // Searching: text/ui.
    void OnEditFind();
    void OnEditReplace();
    // Runs the dialog's action that is being replayed.
    void OnFindReplace();
    void RunSearchRequest(SearchRequest request);
    void OnFindBoxFindNext();
    // With the text of the toolbar's find box, or of the record being replayed.
    void FindFromFindBox(SearchDirection direction);
    // Holds the searches to the selection, if that is large enough.
    void BeginSelectionArea();
    // Puts the caret at the start of a row, and centres the row if it is out of sight.
    void ShowPosition(int row);
    // The caret's line, read as a result line of Find In Files.
    std::optional<TagTarget> ParseTagLine() const;
    void MarkTagLine(int row);
    // Puts the bytes in place of the stream selection, or of the whole text without one.
    void ReplaceSelection(std::string_view bytes);

    // Playback: custom/ui.
    void PlayOperation(const OperationRecord& record);

    // Tag commands: htmltags/ui.
    // Around the selection, or at the caret. False when the pair did not go in.
    bool InsertTagPair(const TagPair& tags);
    // The pair, and an item at the start of each selected line.
    void InsertList(const TagPair& tags, const ItemTags& items);
    void OnHtmlLink();
    void OnHtmlClearTags();
    void OnHtmlRepeat();

signals:
    void CaretMoved();

protected:
    const CommandTable& Bindings() const override { return Commands(); }

    void PaintRows(QPainter& painter, int first, int last) override;
    int CaretWidth() const override;
    int RowsKeptBelow() const override { return VisibleRows() - GetScrollRows(); }
    // As the rows will be laid out once the text is in.
    std::vector<Cell> CellsOfTyped(std::string_view bytes) const override;
    bool OnKeyDown(int key, Qt::KeyboardModifiers modifiers) override;
    void OnChar(std::string_view bytes, Qt::KeyboardModifiers modifiers) override;
    void OnLButtonDown(Cell cell, Qt::KeyboardModifiers modifiers) override;
    void OnDrag(Cell cell) override;
    bool OnLButtonDblClk(Cell cell, Qt::KeyboardModifiers modifiers) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void OnTextChanged(const TextChange& change) override;
    void UpdateExtent();
    // Every change of `caret_` ends in one of these. The second also scrolls to the caret.
    void OnCaretChanged();
    void RevealCaret();
    int GetScrollRows() const;
    Cell SnapCell(Cell cell) const;

    Cell MotionTarget(Motion motion, bool freeCursor) const;
    void MoveCaret(Motion motion, bool extend);
    void ScrollPage(int direction);
    void StartAutoScroll(Motion direction);
    void OnAutoScrollTick();
    void PlaceCaretByMouse(Cell cell);

    void Backspace();
    // Deletes or drops the selection first.
    bool TypeAtCaret(std::string_view bytes, const TypingOptions& options);
    void TakeUndoStep(std::optional<Offset> (CQuenzDoc::*step)());
    void OnMarksChanged(int savedOption);

    void UpdateSelectionArea();
    TextRange SearchArea();
    std::optional<TextRange> SearchText(const TextMatcher& matcher, SearchDirection direction);
    void FindNext(const TextMatcher& matcher, SearchDirection direction);
    void ShowFoundText(TextRange hit);
    void ReplaceCurrent(const TextMatcher& matcher, const SearchRequest& request);
    void ReplaceAll(const TextMatcher& matcher, const std::string& bytes);
    bool ReplaceHits(std::span<const Edit> edits);
    // False when the caret's line is no result line.
    bool JumpFromTagLine();

    CQuenzDoc& document_;
    TextCaret caret_;
    // What the window shows of the selection, so that a change repaints only its own rows.
    std::optional<Box> shownSelection_;
    Offset topOffset_ = 0;                 // in the top row
    std::optional<TextRange> searchArea_;  // none: the whole text
    QTimer autoScrollTimer_;
    Motion autoScrollMotion_ = Motion::Down;
};

void BindEditWindowCommands();
void BindEditingCommands();
