// Where the block comments of a C source lie, kept up from the places of its "/*" and "*/" so that
// neither drawing nor editing has to scan the text.
#pragma once

#include <span>
#include <utility>
#include <vector>

#include "text/model/row_index.h"

class CommentIndex {
public:
    explicit CommentIndex(const RowIndex& rows) : rows_(rows) {}

    int Capacity() const { return capacity_; }
    // Keeps track of at most `capacity` delimiters of each kind.
    void Rebuild(int capacity);
    // Follows a change that the rows have followed already. True when comments may have come or
    // gone beyond the lines of the change.
    bool Follow(Offset pos, int removed, int inserted);
    // Whether a delimiter found no room since the last call.
    bool TakeOverflow() { return std::exchange(overflow_, false); }

    // The comments that overlap `range`, ascending. An unclosed one runs to the text end.
    std::span<const TextRange> CommentsIn(TextRange range) const;

private:
    struct Delimiter {
        Offset pos = 0;
        bool inLineComment = false;  // a "//" stands before it on its line, so it does not count
    };
    struct List {
        std::string_view text;
        std::vector<Delimiter> entries;
    };

    bool Remove(List& list, Offset pos, int removed, int inserted);
    bool Add(List& list, TextRange within);
    bool CheckLineComments(List& list, TextRange within);
    void PairUp();

    const RowIndex& rows_;
    int capacity_ = 0;
    bool overflow_ = false;
    List opens_{"/*"};
    List closes_{"*/"};
    std::vector<TextRange> comments_;
};
