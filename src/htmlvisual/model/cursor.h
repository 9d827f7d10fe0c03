// The caret and the selection of one window on a visual page.
#pragma once

#include <optional>

#include "htmlvisual/model/visual_model.h"
#include "text/model/motions.h"

enum class Selecting { No, Yes };

class HtwCursor {
public:
    HtwCursor(const HtwModel& model, FreeCursor freeCursor)
        : model_(&model), freeCursor_(freeCursor) {}

    const HtwCaret& Caret() const { return caret_; }
    int Line() const { return Layout().GetLineIndex(caret_); }
    // Bytes and free cells from the start of the line.
    int Column() const { return caret_.pos - Layout().Lines()[Line()].start + caret_.beyond; }
    int X() const { return Layout().XFromCaret(caret_); }

    bool HasSelection() const { return anchor_ != end_; }
    // Without a selection, the empty range at the caret.
    TextRange Selection() const;

    // Drops the selection.
    void SetCaret(const HtwCaret& caret);
    // The caret goes to `end`.
    void Select(Offset anchor, Offset end);
    void ClearSelection() { anchor_ = end_; }

    // `pageStep` is the distance of Page Up and Page Down in pixels. Home and End go to the ends of
    // the display line, and a word is a character.
    void Move(Motion move, Selecting selecting = Selecting::No, int pageStep = 0);
    // A press of the mouse button, and a move while it is held.
    void Click(int x, int y);
    void DragTo(int x, int y);

    // Stays with the same characters through an edit.
    void Follow(const HtwChange& change);

private:
    const HtwLayout& Layout() const { return model_->Layout(); }
    HtwCaret Target(Motion move, Selecting selecting, int pageStep) const;
    HtwCaret StepLeft(FreeCursor freeCursor) const;
    HtwCaret StepRight(FreeCursor freeCursor) const;
    HtwCaret RightEdge(int line) const;

    const HtwModel* model_;
    FreeCursor freeCursor_;
    HtwCaret caret_;
    std::optional<int> rememberedX_;  // during a series of Up and Down
    Offset anchor_ = 0;
    Offset end_ = 0;
};
