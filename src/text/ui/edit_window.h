// The window in which a text is edited. It holds the caret, the selection and the scroll position,
// and keeps them valid through every change of the model, whoever makes it. Its command handlers
// are defined in the files of their features.
#pragma once

#include <QAbstractScrollArea>
#include <optional>
#include <string_view>

#include "custom/model/operation_recorder.h"
#include "platform/commands.h"
#include "text/ui/document.h"

class CQuenzEV : public QAbstractScrollArea, public CommandTarget, private TextObserver {
    Q_OBJECT

public:
    CQuenzEV(CQuenzDoc& document, QWidget* parent);
    ~CQuenzEV() override;

    static CommandMap<CQuenzEV>& Commands();

    CQuenzDoc& Doc() const { return document_; }
    const CTextBuffer& Text() const { return document_.Model().Text(); }
    const RowIndex& Rows() const { return document_.Model().Rows(); }

    // The caret. With the free cursor its cell may lie beyond the end of the row.
    Cell Caret() const;
    CellPosition CaretPosition() const;
    // Where typing would go: past the row's last character when the caret stands beyond it.
    Offset CaretOffset() const;
    // Both keep the caret in sight, and leave the selection alone.
    void SetCaret(Cell cell);
    void MoveCaretTo(Offset pos);

    bool HasSelection() const;
    std::optional<TextRange> StreamSelection() const;
    std::optional<::Box> BoxSelection() const;
    bool HasStreamSelection() const { return StreamSelection().has_value(); }
    // Selects between two offsets in either order, and puts the caret at the second.
    void SelectRange(Offset anchor, Offset caret);
    void ClearSelection();
    // Selects whole rows, from the row where such a selection began up to `row`.
    void ExtendLineSelection(int row);
    // What Copy would put on the clipboard.
    std::string SelectedBytes() const;
    // Deletes a selection of either kind, with its undo record.
    bool DeleteSelection();

    int TopRow() const;
    int FirstColumn() const;
    int VisibleRows() const;
    int GetCharWidth() const;
    int GetLineHeight() const;
    // Scrolls a range that is out of sight to the middle of the window.
    void ShowMarkRow(TextRange range);

    // Inserts with an undo record and puts the caret after the bytes.
    bool InsertAt(Offset pos, std::string_view bytes);
    enum class Typing {
        Keyboard,
        Command
    };  // a command's text is not recorded and never overwrites
    bool InsertTyped(std::string_view bytes, Typing typing = Typing::Keyboard);
    void DeleteChars(int count);
    // Acts as one of the recordable keys; `modifiers` holds `kRecordedShift` and `kRecordedCtrl`.
    void PressKey(OperationKind key, int modifiers = 0);

    // Editing commands: text/ui.

    // Searching: text/ui.

    // Playback: custom/ui.
    void PlayOperation(const OperationRecord& record);

    // Tag commands: htmltags/ui.

signals:
    void CaretMoved();
    void Scrolled();

protected:
    const CommandTable& Bindings() const override { return Commands(); }

private:
    void OnTextChanged(const TextChange& change) override;

    CQuenzDoc& document_;
};
