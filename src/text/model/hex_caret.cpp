#include "text/model/hex_caret.h"

#include <algorithm>

#include "shell/model/settings.h"
#include "text/model/hex_search.h"

Cell HexCaret::CaretCell() const {
    Cell cell = HexCellOf(pos_, part_);
    if (halfTyped_) cell.column += CellsPerByte(part_);
    return cell;
}

TextRange HexCaret::Selection() const {
    return {std::min(anchor_, movingEnd_), std::max(anchor_, movingEnd_)};
}

TextRange HexCaret::SelectionOrCaret() const {
    return Selection().IsEmpty() ? TextRange{pos_, pos_} : Selection();
}

void HexCaret::SetPart(HexPart part) {
    part_ = part;
    halfTyped_ = false;
}

void HexCaret::MoveTo(Offset pos) {
    pos_ = std::clamp(pos, 0, text_.Length());
    keptIndex_ = pos_ % kBytesPerLine;
    halfTyped_ = false;
}

Offset HexCaret::Target(HexMove move, int linesPerPage) const {
    const Offset lineStart = HexLineOf(pos_) * kBytesPerLine;
    switch (move) {
        case HexMove::Left:
            return halfTyped_ ? pos_ : pos_ - 1;
        case HexMove::Right:
            return pos_ + 1;
        case HexMove::Up:
            return lineStart == 0 ? pos_ : lineStart - kBytesPerLine + keptIndex_;
        case HexMove::Down:
            return lineStart + kBytesPerLine + keptIndex_;
        case HexMove::LineStart:
            return lineStart;
        case HexMove::LineEnd:
            return std::max(std::min(lineStart + kBytesPerLine, text_.Length()) - 1, lineStart);
        case HexMove::Top:
            return 0;
        case HexMove::Bottom:
            return text_.Length();
        case HexMove::PageUp:
            return pos_ - linesPerPage * kBytesPerLine;
        case HexMove::PageDown:
            return pos_ + linesPerPage * kBytesPerLine;
    }
    return pos_;
}

void HexCaret::Move(HexMove move, int linesPerPage, Selecting selecting) {
    const Offset target = std::clamp(Target(move, linesPerPage), 0, text_.Length());
    const int keptIndex = keptIndex_;
    selecting == Selecting::Yes ? ExtendSelection(target) : ClearSelection();
    MoveTo(target);
    if (move == HexMove::Up || move == HexMove::Down) keptIndex_ = keptIndex;
}

void HexCaret::Select(TextRange range) {
    anchor_ = range.begin;
    movingEnd_ = range.end;
}

void HexCaret::ExtendSelection(Offset end) {
    if (Selection().IsEmpty()) anchor_ = pos_;
    movingEnd_ = end;
}

bool HexCaret::InputReplacesSelection() const {
    return g_deleteSelectionAtInput != 0 && !Selection().IsEmpty();
}

std::optional<HexEdit> HexCaret::PlanTyping(std::string_view character) const {
    std::string bytes(character);
    const bool isDigit = part_ == HexPart::Digits;
    if (isDigit) {
        const std::optional<int> digit = HexDigitValue(character.front());
        if (!digit) return std::nullopt;
        if (halfTyped_ && Selection().IsEmpty()) {
            const auto byte = static_cast<char>(text_.GetAt(pos_) * 16 + *digit);
            return HexEdit{{pos_, pos_ + 1}, {byte}, UndoStyle::Overwrite};
        }
        bytes = {static_cast<char>(*digit)};
    }

    HexEdit edit = PlanPaste(std::move(bytes));
    edit.halfTyped = isDigit;
    if (g_overwriteMode && !InputReplacesSelection()) {
        edit.range = text_.Clamp({pos_, pos_ + static_cast<int>(edit.bytes.size())});
        edit.style = UndoStyle::Overwrite;
    }
    return edit;
}

HexEdit HexCaret::PlanPaste(std::string bytes) const {
    return {InputReplacesSelection() ? Selection() : TextRange{pos_, pos_}, std::move(bytes)};
}

HexEdit HexCaret::PlanDelete() const {
    return {Selection().IsEmpty() ? text_.Clamp({pos_, pos_ + 1}) : Selection(), {}};
}

HexEdit HexCaret::PlanBackspace() const {
    if (halfTyped_ || !Selection().IsEmpty()) return PlanDelete();
    return {text_.Clamp({pos_ - 1, pos_}), {}};
}

void HexCaret::Finish(const HexEdit& edit) {
    MoveTo(edit.range.begin + (edit.halfTyped ? 0 : static_cast<int>(edit.bytes.size())));
    halfTyped_ = edit.halfTyped;
    ClearSelection();
}

void HexCaret::Follow(const TextChange& change) {
    const bool forward = anchor_ < movingEnd_;
    Offset& first = forward ? anchor_ : movingEnd_;
    Offset& last = forward ? movingEnd_ : anchor_;
    // Bytes inserted right in front of the selection do not join it.
    const bool pushed = first == change.pos && first != last && change.inserted > 0;
    first = pushed ? first + change.inserted : change.Follow(first);
    last = change.Follow(last);
    pos_ = change.Follow(pos_);
    halfTyped_ = false;
}
