// The caret and the selection of a hex view, and the edits that input makes there.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "text/model/hex_layout.h"
#include "text/model/text_model.h"

enum class HexMove { Left, Right, Up, Down, LineStart, LineEnd, Top, Bottom, PageUp, PageDown };

// One replacement, so that a refusal leaves everything as it was.
struct HexEdit {
    TextRange range;
    std::string bytes;
    UndoStyle style = UndoStyle::Separate;
    bool halfTyped = false;  // the byte waits for its second digit
};

// Its edits follow the overwrite mode and "DeleteSelectionAtInput".
class HexCaret {
public:
    enum class Selecting { No, Yes };

    explicit HexCaret(const CTextBuffer& text) : text_(text) {}

    Offset Position() const { return pos_; }
    HexPart Part() const { return part_; }
    Cell CaretCell() const;
    // Empty when there is none.
    TextRange Selection() const;
    TextRange SelectionOrCaret() const;

    void SetPart(HexPart part);
    // Any offset is safe. The selection stays.
    void MoveTo(Offset pos);
    void Move(HexMove move, int linesPerPage, Selecting selecting);
    // The free end is `range.end`, which may also be the lower one.
    void Select(TextRange range);
    void ClearSelection() { Select({pos_, pos_}); }
    // Moves the selection's free end; a new selection starts at the caret.
    void ExtendSelection(Offset end);
    // The same for a drag, whose fixed end stays also while nothing is selected.
    void DragSelection(Offset end) { movingEnd_ = end; }

    // Nothing for a character that means nothing in the caret's part.
    std::optional<HexEdit> PlanTyping(std::string_view character) const;
    HexEdit PlanPaste(std::string bytes) const;
    HexEdit PlanDelete() const;
    HexEdit PlanBackspace() const;
    // After this view's edit has been made.
    void Finish(const HexEdit& edit);
    // After any change of the text, whoever made it.
    void Follow(const TextChange& change);

private:
    Offset Target(HexMove move, int linesPerPage) const;
    bool InputReplacesSelection() const;

    const CTextBuffer& text_;
    Offset pos_ = 0;
    bool halfTyped_ = false;
    HexPart part_ = HexPart::Digits;
    int keptIndex_ = 0;  // the byte of the line that Up and Down aim for
    Offset anchor_ = 0;
    Offset movingEnd_ = 0;
};
