/*
 * Rewrites a range in one pass and returns a single replacement for it, leaving the text itself
 * untouched. A Rewriter takes characters from the old text and collects the new bytes, and Finish
 * turns them into an EditPlan. Conversions that look at one character at a time go through
 * MapCharacters with a small mapping function; those for tabs, blanks and full-width kana drive
 * the Rewriter themselves, since they need columns or a look at the next byte.
 */
#include "text/model/range_conversions.h"

#include <algorithm>
#include <utility>

#include "base/ascii.h"
#include "text/model/width_conversion.h"

namespace {

// Walks a range and builds the text that replaces it.
class Rewriter {
public:
    Rewriter(const RowIndex& rows, TextRange range)
        : rows_(rows), range_(range), pos_(range.begin) {
        bytes_.reserve(static_cast<std::size_t>(range.Length()));
    }

    // A text that no document can hold is going to be refused, however it ends.
    bool AtEnd() const { return pos_ >= range_.end || std::ssize(bytes_) > kMaxTextLength; }
    Offset Position() const { return pos_; }
    char Byte() const { return rows_.Text().GetAt(pos_); }

    // A CR LF is one character too.
    CharCode Take() {
        const char first = Byte();
        // The size is asked at the first byte, before the position moves on. A CR LF comes back as
        // a code above 0xFF, so the mappings for single bytes pass it through unchanged.
        if (rows_.CharSize(pos_++) == 1) return static_cast<unsigned char>(first);
        return PairCode(first, rows_.Text().GetAt(pos_++));
    }
    void Put(CharCode code) { AppendCharCode(bytes_, code); }
    void PutBlanks(int count) { bytes_.append(static_cast<std::size_t>(count), ' '); }

    EditPlan Finish() {
        // Covers up to where the walk stopped, not to the end of the range: a last character or
        // run of blanks may reach past it, and its old bytes must be replaced too. The collected
        // bytes are moved out, so call this once.
        EditPlan plan{{range_.begin, pos_}};
        plan.Add(plan.covered, std::move(bytes_));
        return plan;
    }

private:
    const RowIndex& rows_;
    TextRange range_;
    Offset pos_;
    std::string bytes_;
};

// Tells the columns of ascending offsets without walking a row more than once.
class ColumnWalk {
public:
    explicit ColumnWalk(const RowIndex& rows) : rows_(rows) {}

    int ColumnOf(Offset pos) {
        // The first call always lands here, as row_ starts out empty. Later calls in the same row
        // go on from the last position, which is why offsets must not go backwards.
        if (pos >= row_.end) {
            row_ = rows_.RowRangeAt(pos);
            pos_ = row_.begin;
            column_ = 0;
        }
        for (; pos_ < pos; pos_ = rows_.NextChar(pos_)) column_ += rows_.CharColumns(pos_, column_);
        return column_;
    }
    // Of the row that holds the offset last asked for.
    Offset RowLimit() const { return row_.end; }

private:
    const RowIndex& rows_;
    TextRange row_;
    Offset pos_ = 0;
    int column_ = 0;
};

constexpr bool IsSingleByte(CharCode code) {
    return code <= 0xFF;
}

int GetTabAdvance(int column, const RowLayout& layout) {
    // A tab that might cross the fold fills the rest of the row, but takes at least one column.
    // With a tab size of 8 and a fold at 80, column 72 still goes to its stop, column 73 advances
    // 7 and column 80 advances 1.
    if (column + layout.tabSize > layout.foldWidth) return std::max(layout.foldWidth - column, 1);
    return layout.NextTabStop(column) - column;
}

void BuildTabRun(Rewriter& text, int column, int blanks, const RowLayout& layout) {
    int consumed = 0;
    // A tab advances by the tab size at most, so the blanks never run short. With stops every 8
    // columns, 12 blanks from column 5 become a tab of 3, a tab of 8 and one blank. Fewer blanks
    // than the tab size stay blanks, even if they end on a stop.
    while (blanks - consumed >= layout.tabSize) {
        text.Put('\t');
        consumed += GetTabAdvance(column + consumed, layout);
    }
    text.PutBlanks(blanks - consumed);
}

// Calls map once for each character, in text order. Capitalize relies on that, because its mapping
// remembers the character before.
template <class Map>
EditPlan MapCharacters(const RowIndex& rows, TextRange selection, Map map) {
    Rewriter text(rows, selection);
    while (!text.AtEnd()) text.Put(map(text.Take()));
    return text.Finish();
}

template <class Map>
CharCode MapSingleByte(CharCode code, Map map) {
    // The cast back through unsigned char keeps a byte from 0x80 up from turning into a negative
    // number and then into a wrong code.
    return IsSingleByte(code) ? static_cast<unsigned char>(map(static_cast<char>(code))) : code;
}

template <class Map>
EditPlan MapSingleBytes(const RowIndex& rows, TextRange selection, Map map) {
    return MapCharacters(rows, selection, [&](CharCode code) { return MapSingleByte(code, map); });
}

EditPlan ConvertCodePage(const RowIndex& rows, TextRange selection, CodePage from, CodePage to) {
    return MapCharacters(rows, selection, [&](CharCode code) {
        // With lead bytes in use each character is put back as it was, so the plan then replaces
        // the range with the same bytes.
        if (rows.Layout().leadBytes || !IsSingleByte(code)) return code;
        return EncodeChar(DecodeChar(code, from), to).value_or('?');
    });
}

}  // namespace

EditPlan TabsToSpaces(const RowIndex& rows, TextRange selection) {
    Rewriter text(rows, selection);
    ColumnWalk columns(rows);
    while (!text.AtEnd()) {
        // Noted before Take moves on, since the width of a tab depends on the column where it
        // begins.
        const Offset pos = text.Position();
        if (const CharCode code = text.Take(); code != '\t') {
            text.Put(code);
        } else {
            // Columns come from the old text. They hold for the new one as well, because the
            // blanks fill just the columns that the tab did.
            text.PutBlanks(GetTabAdvance(columns.ColumnOf(pos), rows.Layout()));
        }
    }
    return text.Finish();
}

EditPlan SpacesToTabs(const RowIndex& rows, TextRange selection) {
    Rewriter text(rows, selection);
    ColumnWalk columns(rows);
    while (!text.AtEnd()) {
        if (text.Byte() != ' ') {
            text.Put(text.Take());
            continue;
        }
        const Offset start = text.Position();
        // Must come before the loop, as RowLimit speaks of the row asked for here. The run stops
        // at the end of that display row, and blanks on the next one start a new run with their
        // own column.
        const int column = columns.ColumnOf(start);
        while (text.Byte() == ' ' && text.Position() < columns.RowLimit()) text.Take();
        BuildTabRun(text, column, text.Position() - start, rows.Layout());
    }
    return text.Finish();
}

EditPlan InvertCase(const RowIndex& rows, TextRange selection) {
    return MapSingleBytes(rows, selection, [](char c) {
        // Anything but a small letter goes to ToAsciiLower, which changes capitals alone.
        return IsAsciiLower(c) ? ToAsciiUpper(c) : ToAsciiLower(c);
    });
}

EditPlan MakeUpperCase(const RowIndex& rows, TextRange selection) {
    return MapSingleBytes(rows, selection, ToAsciiUpper);
}

EditPlan MakeLowerCase(const RowIndex& rows, TextRange selection) {
    return MapSingleBytes(rows, selection, ToAsciiLower);
}

EditPlan Capitalize(const RowIndex& rows, TextRange selection) {
    // In Western text an accented letter does not end its word.
    const auto continuesWord = [&](CharCode code) {
        // Punctuation continues a word, so "don't" becomes "Don't". A double-byte character or a
        // line end finishes it.
        return IsSingleByte(code) && (IsAsciiGraph(static_cast<char>(code)) ||
                                      (code >= 0x80 && !rows.Layout().leadBytes));
    };
    // Looks at the character in front of the selection, so that selecting "ello" in "hello" does
    // not give "hEllo". At the start of the text there is none, and the first letter becomes a
    // capital.
    Rewriter before(rows, {rows.PrevChar(selection.begin), selection.begin});
    bool inWord = !before.AtEnd() && continuesWord(before.Take());
    return MapCharacters(rows, selection, [&](CharCode code) {
        // Hands out the state left by the previous character and stores that of this one: "hELLO
        // wORLD" becomes "Hello World".
        const bool wasInWord = std::exchange(inWord, continuesWord(code));
        return MapSingleByte(code, wasInWord ? ToAsciiLower : ToAsciiUpper);
    });
}

EditPlan ToFullWidth(const RowIndex& rows, TextRange selection) {
    Rewriter text(rows, selection);
    while (!text.AtEnd()) {
        const char first = text.Byte();
        const CharCode code = text.Take();
        // A half-width kana and the voicing mark behind it can merge into one full-width
        // character, and then the mark is taken as well. At the end of the selection the next byte
        // is not looked at, so a mark outside stays where it is.
        const auto voiced = text.AtEnd() ? std::nullopt : HalfToFullVoicedKana(first, text.Byte());
        if (voiced) text.Take();
        text.Put(IsSingleByte(code) ? voiced.value_or(FullWidthOf(first).value_or(code)) : code);
    }
    return text.Finish();
}

EditPlan ToHalfWidth(const RowIndex& rows, TextRange selection) {
    return MapCharacters(rows, selection, [](CharCode code) -> CharCode {
        if (IsSingleByte(code)) return code;
        if (const auto single = HalfWidthOf(code)) return static_cast<unsigned char>(*single);
        // A voiced kana turns into two half-width bytes, the kana and its mark. Packed as a pair
        // code they fit the one result a mapping may return, and Put writes them as two bytes.
        if (const auto kana = FullToHalfVoicedKana(code)) return PairCode(kana->base, kana->mark);
        return code;
    });
}

EditPlan ToKatakana(const RowIndex& rows, TextRange selection) {
    return MapCharacters(rows, selection, KatakanaOf);
}

EditPlan ToHiragana(const RowIndex& rows, TextRange selection) {
    return MapCharacters(rows, selection, HiraganaOf);
}

EditPlan ConvertAnsiToOem(const RowIndex& rows, TextRange selection) {
    // For example, e with an acute accent goes from 0xE9 to 0x82.
    return ConvertCodePage(rows, selection, CodePage::Western1252, CodePage::Dos437);
}

EditPlan ConvertOemToAnsi(const RowIndex& rows, TextRange selection) {
    return ConvertCodePage(rows, selection, CodePage::Dos437, CodePage::Western1252);
}
