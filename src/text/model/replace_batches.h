// Replace All in batches, so that rows are rebuilt for many hits at once and the user can stop in
// between. Text, marks and undo list end as they would after one replacement at a time.
#pragma once

#include <string>
#include <vector>

#include "text/model/text_model.h"

class ReplaceBatches {
public:
    // The hits are ascending, and do not overlap.
    ReplaceBatches(std::vector<TextRange> hits, std::string bytes);

    // The most by which the text is ever longer than at the start.
    int PeakGrowth() const;
    bool IsDone() const { return next_ == hits_.size(); }

    // The next edits; all earlier ones must have been made. An edit too large for the undo list
    // comes alone.
    std::vector<Edit> Next(const Marks& marks);

private:
    std::vector<TextRange> hits_;
    std::string bytes_;
    std::size_t next_ = 0;
    int shift_ = 0;  // of the hits to come, by the edits so far
};
