/*
 * Keeps the rows in a vector with a movable gap, so that edits near each other move few rows.
 */
#include "text/model/row_table.h"

#include <algorithm>

int RowTable::CountUpTo(int Row::*field, int value) const {
    int low = 0;
    for (int high = Size(); low < high;) {
        const int middle = low + (high - low) / 2;
        if ((*this)[middle].*field <= value) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return low;
}

void RowTable::MoveGap(int index) {
    Row* const rows = rows_.data();
    for (; gapStart_ < index; ++gapStart_) rows[gapStart_] = RowAfterGap();
    while (gapStart_ > index) {
        // Rows behind the gap are stored without `step_`, so it is taken off here and added by
        // `RowAfterGap` on the way back.
        const Row row = rows[--gapStart_];
        rows[gapStart_ + gapLength_] = {row.start - step_.start, row.line - step_.line};
    }
}

void RowTable::ShiftRowsAfterGap(int bytes, int lines) {
    step_.start += bytes;
    step_.line += lines;
}

void RowTable::AddRowBeforeGap(Row row) {
    if (gapLength_ == 0) {
        // Growing by a quarter keeps insertions cheap on average: 1000 rows get 250 free places.
        gapLength_ = std::max(Size() / 4, 64);
        rows_.insert(rows_.begin() + gapStart_, static_cast<std::size_t>(gapLength_), Row{});
    }
    rows_[static_cast<std::size_t>(gapStart_++)] = row;
    --gapLength_;
}
