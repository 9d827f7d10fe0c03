/*
 * Searches in two stages: a fast scan for two bytes of the string, then a full comparison at each
 * place the scan lets through. The constructor picks the two bytes that should turn up least
 * often, which keeps the costly second stage rare. Find alternates between FindProbes and
 * MatchesAt, and also drops places that lie inside a double-byte character or break the whole-word
 * rule. A probe may let a wrong place through but must not reject a real hit, because nothing
 * looks at a rejected place again.
 */
#include "text/model/plain_matcher.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <numeric>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "base/ascii.h"

namespace {

// Bytes of text and program sources from the most common on; the bytes that are not listed are
// rarer still. A letter stands for both its cases.
constexpr std::string_view kByCommonness =
    " etaoinsrlhdc\r\n\tu\x82mpf.g(y)w,;b=_\"v0k1-/x*2>:<{}'\x81\x83#39&[]48567jq\\z+!%@$|~^`?";

// The higher, the more often text holds the byte.
int Commonness(char byte, bool bothCases) {
    const std::size_t rank = kByCommonness.find(ToAsciiLower(byte));
    if (rank == kByCommonness.npos) return 0;
    const int commonness = static_cast<int>(kByCommonness.size() - rank);
    // With case respected, a capital gets a quarter of its small letter's score and so makes the
    // better probe.
    return IsAsciiUpper(byte) && !bothCases ? commonness / 4 : commonness;
}

bool Passes(const char* bytes, Offset pos, const MatchProbe& probe) {
    // The value already has the ignored bits set. For "k" in either case, ignored is 0x20 and
    // value 0x6B: "K" is 0x4B, and 0x4B | 0x20 = 0x6B passes.
    return (static_cast<unsigned char>(bytes[pos + probe.offset]) | probe.ignored) == probe.value;
}

Offset FindProbesOneByOne(const char* bytes, Offset from, Offset limit, const MatchProbes& probes) {
    // Reads at the place plus a probe's offset. Find sets the limit so that the whole string fits
    // behind each place before it, which keeps these reads inside the searched range.
    while (from < limit && !(Passes(bytes, from, probes[0]) && Passes(bytes, from, probes[1]))) {
        ++from;
    }
    return from;
}

#if defined(__x86_64__)

// Each looks at a block of places at once, as the C library's memchr does.

struct Probes32 {
    __m256i ignored[2];
    __m256i value[2];
    int offset[2];
};

// The places of the 32 from `at` on that pass both probes, one bit for each.
__attribute__((target("avx2"))) __m256i Passing32(const char* at, const Probes32& probes) {
    // Starts with all places passing, and each probe then clears those where its byte differs.
    // Each load is shifted by the probe's offset, so byte n of both results speaks about the same
    // place, at + n.
    __m256i passing = _mm256_set1_epi8(-1);
    for (int i = 0; i < 2; ++i) {
        const __m256i bytes =
            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + probes.offset[i]));
        const __m256i folded = _mm256_or_si256(bytes, probes.ignored[i]);
        passing = _mm256_and_si256(passing, _mm256_cmpeq_epi8(folded, probes.value[i]));
    }
    return passing;
}

__attribute__((target("avx2"))) int FirstPassing(__m256i passing) {
    // The mask has bit n set for place n, so the trailing zeros count the places before the first
    // hit. An empty mask gives 32, which FindProbes32 takes as none in this half.
    return std::countr_zero(static_cast<unsigned>(_mm256_movemask_epi8(passing)));
}

__attribute__((target("avx2"))) Offset FindProbes32(const char* bytes, Offset from, Offset limit,
                                                    const MatchProbes& probes) {
    Probes32 wide{};
    for (int i = 0; i < 2; ++i) {
        wide.ignored[i] = _mm256_set1_epi8(static_cast<char>(probes[i].ignored));
        wide.value[i] = _mm256_set1_epi8(static_cast<char>(probes[i].value));
        wide.offset[i] = probes[i].offset;
    }
    // Two blocks to a step, as a place that passes is rare.
    for (; from + 64 <= limit; from += 64) {
        const __m256i low = Passing32(bytes + from, wide);
        const __m256i high = Passing32(bytes + from + 32, wide);
        const __m256i either = _mm256_or_si256(low, high);
        // The test instruction reports 1 when all bits are zero, so 0 here means that at least one
        // of the 64 places passes.
        if (_mm256_testz_si256(either, either) == 0) {
            const int place = FirstPassing(low);
            // The low half goes first, or a later place could be returned and an earlier hit lost.
            return from + (place < 32 ? place : 32 + FirstPassing(high));
        }
    }
    // Takes up what the large steps leave. Of 100 places, 64 go in the first loop, 32 here and the
    // last 4 one by one.
    for (; from + 32 <= limit; from += 32) {
        const __m256i passing = Passing32(bytes + from, wide);
        if (_mm256_testz_si256(passing, passing) == 0) return from + FirstPassing(passing);
    }
    return FindProbesOneByOne(bytes, from, limit, probes);
}

// Needs only SSE2, which every x86-64 processor has, so this is the fallback without AVX2.
Offset FindProbes16(const char* bytes, Offset from, Offset limit, const MatchProbes& probes) {
    const auto& [a, b] = probes;
    const __m128i ignoredA = _mm_set1_epi8(static_cast<char>(a.ignored));
    const __m128i valueA = _mm_set1_epi8(static_cast<char>(a.value));
    const __m128i ignoredB = _mm_set1_epi8(static_cast<char>(b.ignored));
    const __m128i valueB = _mm_set1_epi8(static_cast<char>(b.value));
    for (; from + 16 <= limit; from += 16) {
        const __m128i atA =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + from + a.offset));
        const __m128i atB =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + from + b.offset));
        const __m128i passA = _mm_cmpeq_epi8(_mm_or_si128(atA, ignoredA), valueA);
        const __m128i passB = _mm_cmpeq_epi8(_mm_or_si128(atB, ignoredB), valueB);
        const auto places = static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(passA, passB)));
        if (places != 0) return from + std::countr_zero(places);
    }
    return FindProbesOneByOne(bytes, from, limit, probes);
}

#endif

// The first place before `limit` that passes both probes; else `limit` or more.
Offset FindProbes(const char* bytes, Offset from, Offset limit, const MatchProbes& probes) {
#if defined(__x86_64__)
    // Asked once and kept. The AVX2 functions are compiled for that instruction set whatever the
    // rest of the program uses, so they may run only after this test.
    static const bool hasAvx2 = __builtin_cpu_supports("avx2") != 0;
    return hasAvx2 ? FindProbes32(bytes, from, limit, probes)
                   : FindProbes16(bytes, from, limit, probes);
#else
    return FindProbesOneByOne(bytes, from, limit, probes);
#endif
}

bool IsWordByte(char c) {
    // Digits do not count, so "foo" in "foo1" still stands as a whole word.
    return IsAsciiAlpha(c) || c == '_';
}

// Any other string is accepted wherever it stands.
bool CanBeWholeWord(std::string_view text) {
    // "don't" and "my_name" qualify; "x1" has a digit and "__" no letter, so they do not.
    return std::ranges::any_of(text, IsAsciiAlpha) &&
           std::ranges::all_of(text, [](char c) { return IsWordByte(c) || c == '\''; });
}

bool IsWholeWord(const SearchSpan& span, TextRange hit) {
    const bool joinsPrevious =
        IsWordByte(span.At(hit.begin - 1)) && span.IsCharStart(hit.begin - 1);
    return !joinsPrevious && !IsWordByte(span.At(hit.end));
}

}  // namespace

// The probes are worked out from text_ and matchCase_, so probes_ must stay declared after both:
// members are initialized in the order of declaration.
PlainMatcher::PlainMatcher(std::string_view text, MatchOptions options, WordBounds bounds)
    : text_(text),
      matchCase_(options.matchCase),
      wholeWord_(bounds == WordBounds::WholeWord && CanBeWholeWord(text)),
      probes_(RarestProbes()) {}

MatchProbe PlainMatcher::ProbeAt(int offset) const {
    const SearchSpan text{text_};
    unsigned char ignored = 0;
    if (!matchCase_ && !text.IsCharStart(offset)) {
        ignored = 0xFF;  // the two cases of a full-width letter differ in their trail bytes
    } else if (!matchCase_ && IsAsciiAlpha(text.At(offset))) {
        ignored = 'a' ^ 'A';
    }
    // With ignored at 0xFF the value is 0xFF too, so such a probe passes everywhere and filters
    // nothing.
    return {offset, ignored, static_cast<unsigned char>(text.At(offset) | ignored)};
}

MatchProbes PlainMatcher::RarestProbes() const {
    if (text_.empty()) return {};
    const auto commonness = [this](int offset) {
        const MatchProbe probe = ProbeAt(offset);
        // Puts the probes that filter nothing last, to be used only when the string offers no
        // better ones.
        return probe.ignored == 0xFF ? INT_MAX : Commonness(text_[offset], !matchCase_);
    };
    std::vector<int> offsets(text_.size());
    std::iota(offsets.begin(), offsets.end(), 0);
    std::ranges::stable_sort(offsets, std::less(), commonness);
    // For "the" the probes are "h" at offset 1 and "t" at offset 0. A string of one byte uses the
    // same probe twice.
    return {ProbeAt(offsets[0]), ProbeAt(offsets[std::min<std::size_t>(1, offsets.size() - 1)])};
}

bool PlainMatcher::Equals(std::string_view bytes) const {
    return bytes.size() == text_.size() && MatchesAt({bytes}, 0);
}

std::optional<TextRange> PlainMatcher::Find(const SearchSpan& span, TextRange within) const {
    if (text_.empty()) return std::nullopt;
    // One past the last place where the string still fits: length 3 within 0 to 10 gives 8, so 7
    // is the last start. A range shorter than the string puts the limit at or before its
    // beginning, and the scan ends at once.
    const Offset limit = within.end - Length() + 1;
    for (Offset from = within.begin;;) {
        const Offset pos = FindProbes(span.bytes.data(), from, limit, probes_);
        if (pos >= limit) return std::nullopt;
        if (!span.IsCharStart(pos, from)) {
            // The place was the second byte of a pair, so the next byte begins a character. Every
            // search step must resume on such a beginning, because IsCharStart takes from as a
            // known one.
            from = pos + 1;
            continue;
        }
        const TextRange hit{pos, pos + Length()};
        if (MatchesAt(span, pos) && (!wholeWord_ || IsWholeWord(span, hit))) return hit;
        from = pos + span.CharAt(pos).size;
    }
}

bool PlainMatcher::MatchesAt(const SearchSpan& span, Offset pos) const {
    // Read as the span is, which may be searched away from the windows that decide it.
    const SearchSpan text{text_, LineEnds::CrLfOnly, span.leadBytes};
    for (Offset i = 0; i < Length();) {
        // Compares whole characters, not bytes, so that the two cases of a full-width letter can
        // match as well.
        const SpanChar wanted = text.CharAt(i);
        const CharCode found = span.CharAt(pos + i).code;
        if (matchCase_ ? found != wanted.code : FoldCase(found) != FoldCase(wanted.code)) {
            return false;
        }
        i += wanted.size;
    }
    return true;
}
