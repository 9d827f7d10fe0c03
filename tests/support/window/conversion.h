// An input method converting a reading into two clauses, and what the user must see of it.
#pragma once

#include <QRect>
#include <QString>

class QWidget;

// Sends to the focus what an input method sends while the user converts "きょうはあめです": the
// reading, then "今日は雨です" with the first clause selected, then with the second. The selected
// clause must be drawn in its own colours on `surface`, and the input method must have been told of
// a cursor at its start, where it opens its candidates.
void ExpectConvertedClausesShown(QWidget& surface);

// What the user sees of a clause being converted, on a surface.
struct ShownClause {
    QRect selected;  // the pixels in the clause's own background; empty when none shows
    QRect cursor;    // where the input method would open its candidates
};

// Sends to the focus `text` being converted, with `length` characters from `start` as the clause,
// the input method's cursor at its start, and the whole underlined.
ShownClause SendClause(QWidget& surface, const QString& text, int start, int length);
