#include "text/model/search_span.h"

#include <algorithm>

namespace {

// The inner loop has a fixed length and no branch, so the compiler makes vector code of it.
template <class Test>
long CountPlaces(const char* at, const char* end, Test test) {
    constexpr int kBlock = 128;
    long count = 0;
    for (; end - at >= kBlock; at += kBlock) {
        unsigned char inBlock = 0;
        for (int i = 0; i < kBlock; ++i) inBlock += test(at + i);
        count += inBlock;
    }
    for (; at < end; ++at) count += test(at);
    return count;
}

}  // namespace

// Whatever ends in a byte that cannot lead is complete, so only the run of lead bytes counts.
bool SearchSpan::IsCharStart(Offset pos, Offset known) const {
    if (!leadBytes || pos >= Length() || IsBreakByte(pos)) return true;
    Offset run = pos;
    while (run > known && IsLeadByte932(At(run - 1))) --run;
    return (pos - run) % 2 == 0;
}

bool SearchSpan::IsLineStart(Offset pos) const {
    if (pos == 0 || IsCrLf(pos - 2)) return true;
    return lineEnds == LineEnds::Any && IsBreakByte(pos - 1) && !IsCrLf(pos - 1);
}

bool SearchSpan::IsLineEnd(Offset pos) const {
    if (pos == Length() || IsCrLf(pos)) return true;
    return lineEnds == LineEnds::Any && IsBreakByte(pos) && !IsCrLf(pos - 1);
}

TextRange SearchSpan::WithWholeLineEnds(TextRange range) const {
    const Offset begin = range.begin - (IsCrLf(range.begin - 1) ? 1 : 0);
    if (range.IsEmpty()) return {begin, begin};
    return {begin, range.end + (IsCrLf(range.end - 1) ? 1 : 0)};
}

long SearchSpan::CountLineEnds(TextRange range) const {
    if (range.IsEmpty()) return 0;
    const char* const first = bytes.data() + range.begin;
    const char* const last = bytes.data() + range.end - 1;
    if (lineEnds == LineEnds::CrLfOnly) {
        return CountPlaces(first, last,
                           [](const char* at) { return (at[0] == '\r') & (at[1] == '\n'); });
    }
    const auto endsLine = [](const char* at) {
        return (at[0] == '\n') | ((at[0] == '\r') & (at[1] != '\n'));
    };
    return CountPlaces(first, last, endsLine) + IsBreakByte(range.end - 1);
}
