// Where the caret keys lead.
#pragma once

#include "text/model/caret.h"

enum class Motion {
    Left,
    Right,
    Up,
    Down,
    PageUp,
    PageDown,
    Home,
    End,
    WordLeft,
    WordRight,
    TextStart,
    TextEnd,
};

// What the motions need to know of the window and the settings.
struct MotionContext {
    bool freeCursor = false;
    int topRow = 0;
    int visibleRows = 0;
    int scrollRows = 0;       // the rows from the top in which the caret moves without scrolling
    int scrollLineCount = 1;  // the rows that Up and Down take when they leave those
};

Cell MoveByKey(const RowIndex& rows, const TextCaret& caret, Motion motion,
               const MotionContext& context);

enum class CharClass { Word, HalfKatakana, Separator, Hiragana, Katakana, Kanji };

CharClass GetCharClass(const RowIndex& rows, Offset pos);
Offset NextWordStart(const RowIndex& rows, Offset pos);
Offset PrevWordStart(const RowIndex& rows, Offset pos);
// The run of one character class around `pos`.
TextRange GetWordAt(const RowIndex& rows, Offset pos);
