/*
 * Moves the caret and the selection over the laid-out page. A motion is first turned into a target
 * caret, then set through SetCaret, which drops both the selection and the remembered x; callers
 * that need either save it before and put it back after. A caret is more than an offset: it may
 * stand in free cells beyond the text, or at the end of a wrapped line whose offset is also the
 * start of the next.
 */
#include "htmlvisual/model/cursor.h"

#include <algorithm>

TextRange HtwCursor::Selection() const {
    // The caret is used instead of end_, because after a click behind a line break end_ lies past
    // the break while the caret is still before it.
    if (!HasSelection()) return {caret_.pos, caret_.pos};
    return {std::min(anchor_, end_), std::max(anchor_, end_)};
}

void HtwCursor::SetCaret(const HtwCaret& caret) {
    caret_ = caret;
    anchor_ = end_ = caret.pos;
    rememberedX_.reset();
}

void HtwCursor::Select(Offset anchor, Offset end) {
    // Must come first, as it overwrites the anchor.
    SetCaret({end});
    anchor_ = anchor;
}

void HtwCursor::Move(Motion move, Selecting selecting, int pageStep) {
    // Without a selection, extending starts at the caret.
    const Offset anchor = HasSelection() ? anchor_ : caret_.pos;
    const int x = rememberedX_.value_or(X());
    SetCaret(Target(move, selecting, pageStep));
    if (selecting == Selecting::Yes) anchor_ = anchor;
    // The x from before the move is kept, so going down from x = 200 through a short line comes
    // back to 200 on the next long one.
    if (move == Motion::Up || move == Motion::Down) rememberedX_ = x;
}

HtwCaret HtwCursor::Target(Motion move, Selecting selecting, int pageStep) const {
    const HtwLayout& layout = Layout();
    const CHtwTextBuffer& text = model_->Text();
    const int line = Line();
    const int top = layout.Lines()[line].top;
    const int x = rememberedX_.value_or(X());
    // Steps into free cells leave the offset unchanged and could not extend a selection, so they
    // are off while selecting.
    const FreeCursor sideways = selecting == Selecting::Yes ? FreeCursor::Off : freeCursor_;
    switch (move) {
        case Motion::Left:
        case Motion::WordLeft:
            return StepLeft(sideways);
        case Motion::Right:
        case Motion::WordRight:
            return StepRight(sideways);
        case Motion::Up:
            return line > 0 ? layout.CaretFromX(line - 1, x, freeCursor_) : caret_;
        case Motion::Down:
            if (line + 1 < layout.LineCount()) return layout.CaretFromX(line + 1, x, freeCursor_);
            // On the last line, Down while selecting takes in the rest of the text.
            return selecting == Selecting::Yes ? HtwCaret{text.Length()} : caret_;
        case Motion::PageUp:
            return layout.CaretFromX(layout.LineAtY(top - pageStep), X(), freeCursor_);
        case Motion::PageDown:
            return layout.CaretFromX(layout.LineAtY(top + pageStep), X(), freeCursor_);
        case Motion::Home:
            return {layout.Lines()[line].start};
        case Motion::End:
            return layout.GetLineEnd(line);
        case Motion::TextStart:
            return {};
        case Motion::TextEnd:
            break;
    }
    return {text.Length()};
}

HtwCaret HtwCursor::StepLeft(FreeCursor freeCursor) const {
    const int line = Line();
    if (!Layout().IsLaidOut(caret_)) return Layout().GetLineEnd(line);
    if (freeCursor == FreeCursor::On) {
        if (caret_.beyond > 0) return {caret_.pos, caret_.atLineEnd, caret_.beyond - 1};
        // At the start of a line, the free cursor goes to the far right of the line above, not to
        // the end of its text.
        if (Column() == 0 && line > 0) return RightEdge(line - 1);
    }
    return caret_.pos > 0 ? HtwCaret{model_->Text().PrevCharPos(caret_.pos)} : HtwCaret{};
}

HtwCaret HtwCursor::StepRight(FreeCursor freeCursor) const {
    const HtwLayout& layout = Layout();
    const int line = Line();
    const HtwCaret end = layout.GetLineEnd(line);
    if (caret_.pos < end.pos) {
        const Offset next = model_->Text().NextCharPos(caret_.pos);
        // The full end caret is returned because on a wrapped line the bare offset would mean the
        // start of the next line.
        return next == end.pos && freeCursor == FreeCursor::On ? end : HtwCaret{next};
    }
    if (freeCursor == FreeCursor::On && caret_.pos == end.pos &&
        caret_.beyond < RightEdge(line).beyond) {
        return {end.pos, end.atLineEnd, caret_.beyond + 1};
    }
    if (line + 1 == layout.LineCount()) return caret_;
    // With the free cursor off, going to that same offset would not move through the text, so one
    // more unit is passed.
    const Offset nextStart = layout.Lines()[line + 1].start;
    // From the end of a wrapped line, the start of the next is the same place in the text.
    const bool passUnit = nextStart == caret_.pos && freeCursor == FreeCursor::Off;
    return {passUnit ? model_->Text().NextCharPos(nextStart) : nextStart};
}

// Its count of free cells is the limit for StepRight on that line.
HtwCaret HtwCursor::RightEdge(int line) const {
    return Layout().CaretFromX(line, Layout().Width(), FreeCursor::On);
}

void HtwCursor::Click(int x, int y) {
    DragTo(x, y);
    // The anchor joins end_, so a drag that follows starts from there.
    ClearSelection();
}

// In the free space behind a line break, the break counts as passed.
void HtwCursor::DragTo(int x, int y) {
    const Offset anchor = anchor_;
    SetCaret(Layout().CaretFromX(Layout().LineAtY(y), x, freeCursor_));
    anchor_ = anchor;
    if (caret_.beyond > 0 && model_->Text().IsBreak(end_)) end_ = model_->Text().NextCharPos(end_);
}

void HtwCursor::Follow(const HtwChange& change) {
    anchor_ = change.Map(anchor_);
    end_ = change.Map(end_);
    caret_.pos = change.Map(caret_.pos);
    // Once the caret is no longer at the end of its line, its free cells and line-end flag have no
    // meaning and are dropped.
    if (Layout().GetLineEnd(Line()).pos != caret_.pos) caret_ = {caret_.pos};
    rememberedX_.reset();
}
