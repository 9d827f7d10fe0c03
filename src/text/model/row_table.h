// The starts and line numbers of all rows, with a gap at the place of the last edit. The rows after
// the gap lack one pending step, so that an edit moves all of them at no cost.
#pragma once

#include <vector>

#include "text/model/positions.h"

class RowTable {
public:
    struct Row {
        Offset start = 0;
        int line = 0;
    };

    int Size() const { return static_cast<int>(rows_.size()) - gapLength_; }

    Row operator[](int index) const {
        if (index < gapStart_) return rows_[static_cast<std::size_t>(index)];
        const Row& row = rows_[static_cast<std::size_t>(index + gapLength_)];
        return {row.start + step_.start, row.line + step_.line};
    }

    // How many rows, from the first on, have a `field` of at most `value`.
    int CountUpTo(int Row::*field, int value) const;

    void MoveGap(int index);
    bool HasRowAfterGap() const { return gapStart_ < Size(); }
    Row RowAfterGap() const { return (*this)[gapStart_]; }
    void DropRowAfterGap() { ++gapLength_; }
    void ShiftRowsAfterGap(int bytes, int lines);
    void AddRowBeforeGap(Row row);

private:
    std::vector<Row> rows_;
    int gapStart_ = 0;
    int gapLength_ = 0;
    Row step_;
};
