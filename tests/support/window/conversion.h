// An input method converting a reading into two clauses, and what the user must see of it.
#pragma once

class QWidget;

// Sends to the focus what an input method sends while the user converts "きょうはあめです": the
// reading, then "今日は雨です" with the first clause selected, then with the second. The selected
// clause must be drawn in its own colours on `surface`, and the input method must have been told of
// a cursor at its start, where it opens its candidates.
void ExpectConvertedClausesShown(QWidget& surface);
