#include "text/model/search_span.h"

#include <algorithm>
#include <bit>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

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

bool EndsLineAlone(const char* at) {
    return (at[0] == '\n') | ((at[0] == '\r') & (at[1] != '\n'));
}

bool EndsLineAsCrLf(const char* at) {
    return (at[0] == '\r') & (at[1] == '\n');
}

#if defined(__x86_64__)

// As above, with 32 places to a step, and as fast as the file can be read.
template <bool kCrLfOnly>
__attribute__((target("avx2,popcnt"))) long CountLineEnds32(const char* at, const char* end) {
    const __m256i cr = _mm256_set1_epi8('\r');
    const __m256i lf = _mm256_set1_epi8('\n');
    long count = 0;
    for (; end - at >= 32; at += 32) {
        const __m256i here = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
        const __m256i next = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + 1));
        const __m256i crHere = _mm256_cmpeq_epi8(here, cr);
        const __m256i lfNext = _mm256_cmpeq_epi8(next, lf);
        const __m256i ends = kCrLfOnly ? _mm256_and_si256(crHere, lfNext)
                                       : _mm256_or_si256(_mm256_cmpeq_epi8(here, lf),
                                                         _mm256_andnot_si256(lfNext, crHere));
        count += std::popcount(static_cast<unsigned>(_mm256_movemask_epi8(ends)));
    }
    if constexpr (kCrLfOnly) return count + CountPlaces(at, end, EndsLineAsCrLf);
    return count + CountPlaces(at, end, EndsLineAlone);
}

#endif

// Looks at each place from `at` up to `end`, and at the byte after it.
long CountLineEndsBefore(const char* at, const char* end, bool crLfOnly) {
#if defined(__x86_64__)
    static const bool hasAvx2 = __builtin_cpu_supports("avx2") != 0;
    if (hasAvx2) return crLfOnly ? CountLineEnds32<true>(at, end) : CountLineEnds32<false>(at, end);
#endif
    return crLfOnly ? CountPlaces(at, end, EndsLineAsCrLf) : CountPlaces(at, end, EndsLineAlone);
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
    if (lineEnds == LineEnds::CrLfOnly) return CountLineEndsBefore(first, last, true);
    return CountLineEndsBefore(first, last, false) + IsBreakByte(range.end - 1);
}
