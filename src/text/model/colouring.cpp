/*
 * Works out one colour for each byte of a range by laying rules over one another in a fixed order.
 * `ColourRange` picks the word lists and colours that suit the document type and drives one
 * `Colourer`, whose methods paint into a shared buffer that `Take` hands over at the end. A
 * `WordList` tells which word starts at a place, and the `Colourer` asks it character by
 * character. The text it walks through is a copy with a margin around the range, so that a word
 * cut by either end is still recognised.
 */
#include "text/model/colouring.h"

#include <algorithm>
#include <array>

#include "base/ascii.h"
#include "shell/model/keyword_tables.h"

namespace {

// No word is longer, with the character before it.
constexpr int kWordReach = static_cast<int>(kMaxKeywordLength) + 4;

// Words by their first byte, so that most places of a text are dismissed with one look.
class WordList {
public:
    struct Rules {
        bool wholeWord = true;
        bool matchCase = true;
    };

    // The lists hold views, so the characters behind `words` must outlive this object. An empty
    // word has no first byte to be filed under and is left out.
    template <class Words>
    WordList(const Words& words, Rules rules) : rules_(rules) {
        for (const std::string_view word : words) {
            if (!word.empty()) byFirstByte_[Key(word[0])].push_back(word);
        }
    }

    // The length of the longest word that starts `rest`; 0 when there is none.
    int Match(std::string_view rest, bool afterAlnum, const RowLayout& layout) const {
        std::size_t longest = 0;
        // Reads the first byte, so `rest` must not be empty.
        for (const std::string_view word : byFirstByte_[Key(rest[0])]) {
            if (word.size() <= longest || !Starts(rest, word, layout)) continue;
            const bool beforeAlnum = rest.size() > word.size() && IsAsciiAlnum(rest[word.size()]);
            // A whole word has no ASCII letter or digit on either side. Where lead bytes count, a
            // word that holds one is exempt and is found even right beside a letter or digit.
            if (!rules_.wholeWord || !(afterAlnum || beforeAlnum) ||
                (layout.leadBytes && std::ranges::any_of(word, IsLeadByte932))) {
                longest = word.size();
            }
        }
        return static_cast<int>(longest);
    }

private:
    std::size_t Key(char first) const {
        // The cast keeps bytes from 0x80 up from becoming negative indexes.
        return static_cast<unsigned char>(rules_.matchCase ? first : ToAsciiLower(first));
    }

    bool Starts(std::string_view rest, std::string_view word, const RowLayout& layout) const {
        if (rest.size() < word.size()) return false;
        bool trail = false;
        for (std::size_t i = 0; i < word.size(); ++i) {
            // The second byte of a pair can look like an ASCII letter, so it is compared as it
            // stands: 0x83 0x41 and 0x83 0x61 are different characters, though `A` and `a` share a
            // key when case is ignored.
            if (trail ? rest[i] != word[i] : Key(rest[i]) != Key(word[i])) return false;
            trail = !trail && layout.leadBytes && IsLeadByte932(word[i]);
        }
        return true;
    }

    Rules rules_;
    std::array<std::vector<std::string_view>, 256> byFirstByte_;
};

class Colourer {
public:
    Colourer(const TextModel& model, TextRange range)
        : model_(model),
          range_(range),
          aroundStart_(model.Rows().CharStart(range.begin - kWordReach)),
          around_(model.Text().CopyOut({aroundStart_, range.end + kWordReach})),
          colours_(static_cast<std::size_t>(range.Length())) {}

    void ColourKeywords(const WordList& words, ColorRef colour) {
        const RowLayout& layout = model_.Rows().Layout();
        // What stands before the copy is not known, but a word at its very start ends before the
        // range, because `kWordReach` is longer than a word.
        bool afterAlnum = false;
        Offset pos = aroundStart_;
        for (std::string_view rest = around_; pos < range_.end;) {
            if (const int length = words.Match(rest, afterAlnum, layout)) {
                std::ranges::fill(Cells({pos, pos + length}), colour);
            }
            // Goes on by one character even after a match, so matches may overlap, and a trail
            // byte is not taken for the start of a word.
            const int size = rest.size() > 1 ? layout.CharSize(rest[0], rest[1]) : 1;
            afterAlnum = IsAsciiAlnum(rest[0]);
            rest.remove_prefix(static_cast<std::size_t>(size));
            pos += size;
        }
    }

    void ColourTextMarks(ColorRef colour) {
        for (const TextMark& mark : model_.GetMarks().textMarks) {
            // A mark whose text no longer stands at its place is not painted.
            if (mark.Range().Overlaps(range_) && model_.Text().Matches(mark.pos, mark.text)) {
                std::ranges::fill(Cells(mark.Range()), colour);
            }
        }
    }

    void ColourComments(ColorRef colour) {
        const auto paint = [&](TextRange comment) {
            for (ColorRef& cell : Cells(comment)) {
                // A cell that already has a background, such as that of a text mark, keeps it.
                if ((cell & kColorSetBit) == 0) cell = colour;
            }
        };
        for (const TextRange comment : model_.Comments().CommentsIn(range_)) paint(comment);

        const CTextBuffer& text = model_.Text();
        // The "//" may stand before the range on the same line, so the search begins at the line's
        // start.
        Offset from = model_.Rows().FindLineStart(range_.begin);
        while (const std::optional<Offset> start = text.Find("//", {from, range_.end})) {
            const std::optional<Offset> lineEnd = text.Find(kCrLf, {*start, range_.end});
            from = lineEnd ? *lineEnd + 2 : range_.end;
            paint({*start, from});
        }
    }

    // Empties the buffer, so this has to be the last call.
    std::vector<ColorRef> Take() { return std::move(colours_); }

private:
    std::span<ColorRef> Cells(TextRange part) {
        const auto at = [&](Offset pos) {
            // Both ends are clamped, so callers may pass parts that stick out. With a range of 100
            // to 150, the part 95 to 103 gives cells 0 to 3, and 60 to 80 gives none.
            return colours_.begin() + std::clamp(pos - range_.begin, 0, range_.Length());
        };
        return {at(part.begin), at(part.end)};
    }

    const TextModel& model_;
    TextRange range_;
    // Has to stay declared before `around_`, whose initialiser reads it.
    Offset aroundStart_;
    std::string around_;
    std::vector<ColorRef> colours_;
};

}  // namespace

std::vector<ColorRef> ColourRange(const TextModel& model, TextRange range,
                                  const CabinetSettings& cabinet, TagColouring tags) {
    static const WordList cWords(CKeywords(), {});
    static const WordList cppWords(CppKeywords(), {});
    // Case still matters for tags, so `BothCases` chooses another word list instead of another
    // rule.
    static const WordList upperCaseTags(UpperCaseHtmlKeywords(), {.wholeWord = false});
    static const WordList allTags(HtmlKeywords(), {.wholeWord = false});

    const CabinetForm& form = cabinet.form;
    const bool isCpp = form.documentType == DocumentType::Cpp;
    const bool isSource = isCpp || form.documentType == DocumentType::C;

    // Later rules overwrite earlier ones.
    Colourer colourer(model, model.Text().Clamp(range));
    if (!cabinet.keywords.empty()) {
        const WordList::Rules rules{cabinet.keywordWholeWord != 0, cabinet.keywordMatchCase != 0};
        colourer.ColourKeywords(WordList(cabinet.keywords, rules), form.keywordColor);
    }
    if (tags != TagColouring::None) {
        colourer.ColourKeywords(tags == TagColouring::BothCases ? allTags : upperCaseTags,
                                cabinet.htmlTagColor);
    }
    if (isSource) colourer.ColourKeywords(cWords, form.cKeywordColor);
    if (isCpp) colourer.ColourKeywords(cppWords, form.cppKeywordColor);
    colourer.ColourTextMarks(form.textMarkColor);
    if (isSource) colourer.ColourComments(form.commentColor);
    return colourer.Take();
}
