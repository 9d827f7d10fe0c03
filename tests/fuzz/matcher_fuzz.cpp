/*
 * Searches arbitrary bytes for an arbitrary pattern and requires that a hit lies inside the text.
 */
#include "fuzz.h"
#include "text/model/text_matcher.h"

// A byte of options, the pattern and a NUL, then the text.
void Fuzz(std::string_view input) {
    ByteReader reader(input);
    const int options = reader.U8();
    const std::string_view pattern = reader.CString();
    g_isShiftJisFont = (options & 8) != 0;
    const SearchSpan span{reader.Bytes(reader.Remaining()),
                          (options & 16) != 0 ? LineEnds::Any : LineEnds::CrLfOnly};
    // Bits 0 to 2 are the matcher's switches; bits 5 to 7, modulo 3, pick the reading, so 0xE0
    // gives 7 % 3 = 1.
    const TextMatcher matcher(pattern, {(options & 1) != 0, (options & 2) != 0, (options & 4) != 0},
                              static_cast<PlainReading>((options >> 5) % 3));
    if (const std::optional<TextRange> hit = matcher.Find(span, span.Whole())) {
        Require(0 <= hit->begin && hit->begin <= hit->end && hit->end <= span.Length(),
                "a hit lies in the text");
    }
}
