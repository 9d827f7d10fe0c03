#include "text/model/plain_matcher.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "base/ascii.h"

namespace {

// The compiler maps operations on these to the processor's vector instructions.
using ByteVector = unsigned char __attribute__((vector_size(16)));
constexpr int kVectorSize = sizeof(ByteVector);

ByteVector LoadVector(const char* bytes) {
    ByteVector vector;
    std::memcpy(&vector, bytes, sizeof vector);
    return vector;
}

bool IsWordByte(char c) {
    return IsAsciiAlpha(c) || c == '_';
}

// Any other string is accepted wherever it stands.
bool CanBeWholeWord(std::string_view text) {
    return std::ranges::any_of(text, IsAsciiAlpha) &&
           std::ranges::all_of(text, [](char c) { return IsWordByte(c) || c == '\''; });
}

bool IsWholeWord(const SearchSpan& span, TextRange hit) {
    const bool joinsPrevious =
        IsWordByte(span.At(hit.begin - 1)) && span.IsCharStart(hit.begin - 1);
    return !joinsPrevious && !IsWordByte(span.At(hit.end));
}

}  // namespace

PlainMatcher::PlainMatcher(std::string_view text, MatchOptions options, WordBounds bounds)
    : text_(text),
      matchCase_(options.matchCase),
      wholeWord_(bounds == WordBounds::WholeWord && CanBeWholeWord(text)),
      probes_{ProbeAt(0), ProbeAt(Length() / 2), ProbeAt(Length() - 1)} {}

PlainMatcher::Probe PlainMatcher::ProbeAt(int offset) const {
    const SearchSpan text{text_};
    unsigned char ignored = 0;
    if (!matchCase_ && !text.IsCharStart(offset)) {
        ignored = 0xFF;  // the two cases of a full-width letter differ in their trail bytes
    } else if (!matchCase_ && IsAsciiAlpha(text.At(offset))) {
        ignored = 'a' ^ 'A';
    }
    return {offset, ignored, static_cast<unsigned char>(text.At(offset) | ignored)};
}

bool PlainMatcher::Equals(std::string_view bytes) const {
    return bytes.size() == text_.size() && MatchesAt({bytes}, 0);
}

std::optional<TextRange> PlainMatcher::Find(const SearchSpan& span, TextRange within) const {
    if (text_.empty()) return std::nullopt;
    const Offset limit = within.end - Length() + 1;
    for (Offset from = within.begin;;) {
        const Offset pos = NextCandidate(span, from, limit);
        if (pos >= limit) return std::nullopt;
        if (!span.IsCharStart(pos, from)) {
            from = pos + 1;
            continue;
        }
        const TextRange hit{pos, pos + Length()};
        if (MatchesAt(span, pos) && (!wholeWord_ || IsWholeWord(span, hit))) return hit;
        from = pos + span.CharAt(pos).size;
    }
}

// The first place before `limit` that passes every probe; else `limit` or more.
Offset PlainMatcher::NextCandidate(const SearchSpan& span, Offset from, Offset limit) const {
    const char* const bytes = span.bytes.data();
    const auto [first, middle, last] = probes_;
    for (; from + kVectorSize <= limit; from += kVectorSize) {
        const auto passes = [&](const Probe& probe) {
            return (LoadVector(bytes + from + probe.offset) | probe.ignored) == probe.value;
        };
        const auto halves = std::bit_cast<std::array<std::uint64_t, 2>>(
            passes(first) & passes(middle) & passes(last));
        if ((halves[0] | halves[1]) != 0) break;
    }
    const auto passes = [&](const Probe& probe) {
        return (static_cast<unsigned char>(bytes[from + probe.offset]) | probe.ignored) ==
               probe.value;
    };
    while (from < limit && !(passes(first) && passes(middle) && passes(last))) ++from;
    return from;
}

bool PlainMatcher::MatchesAt(const SearchSpan& span, Offset pos) const {
    const SearchSpan text{text_};
    for (Offset i = 0; i < Length();) {
        const SpanChar wanted = text.CharAt(i);
        const CharCode found = span.CharAt(pos + i).code;
        if (matchCase_ ? found != wanted.code : FoldCase(found) != FoldCase(wanted.code)) {
            return false;
        }
        i += wanted.size;
    }
    return true;
}
