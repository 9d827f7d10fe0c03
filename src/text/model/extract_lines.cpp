/*
 * Picks lines out of a text in up to two steps. Each step marks blocks of lines around those that
 * match its conditions, and `Filter` then keeps or deletes the marked lines. The first step gives
 * blocks a fixed number of lines, while the second runs from a start match to an end match and
 * sees only what the first has left. `Join` finally puts the remaining lines together, with a
 * numbered header before each block if wanted. The lines are views into the caller's text until
 * `Join` copies them.
 */
#include "text/model/extract_lines.h"

#include <algorithm>
#include <vector>

#include "text/model/text_matcher.h"

namespace {

struct Line {
    std::string_view text;  // with its CR LF
    bool inBlock = false;
    bool beginsBlock = false;
};

using Lines = std::vector<Line>;

Lines BuildLogicalLineIndex(std::string_view text) {
    Lines lines;
    while (!text.empty()) {
        // The last line may lack its CR LF, and a CR LF at the text's end adds no empty line:
        // "a\r\nb" and "a\r\nb\r\n" both give two lines.
        const std::size_t end = text.find(kCrLf);
        lines.push_back({text.substr(0, end == text.npos ? end : end + kCrLf.size())});
        text.remove_prefix(lines.back().text.size());
    }
    return lines;
}

// Conditions and matchers run in parallel, with the same index for the same entry. The pointer
// that `MatchLine` returns points into this object.
class ConditionList {
public:
    ConditionList(ExtractConditions conditions, MatchOptions options)
        : conditions_(std::move(conditions)) {
        for (const ExtractCondition& entry : conditions_)
            matchers_.emplace_back(entry.text, options);
    }

    bool IsEmpty() const { return conditions_.empty(); }
    bool IsMalformed() const { return std::ranges::any_of(matchers_, &TextMatcher::IsMalformed); }

    // The first condition whose string the line holds, or null.
    const ExtractCondition* MatchLine(const Line& line) const {
        const SearchSpan span{line.text};
        for (std::size_t i = 0; i < matchers_.size(); ++i) {
            if (matchers_[i].Find(span, span.Whole())) return &conditions_[i];
        }
        return nullptr;
    }

private:
    ExtractConditions conditions_;
    std::vector<TextMatcher> matchers_;
};

using LineIterator = Lines::iterator;

// Stops at the bounds.
LineIterator Step(LineIterator line, int distance, LineIterator first, LineIterator last) {
    // The distance is clamped before it is added, so no iterator beyond the bounds is ever formed.
    // `line` itself must lie within them.
    return line + std::clamp<std::ptrdiff_t>(distance, first - line, last - line);
}

// Puts the lines into one block.
void MarkBlock(LineIterator first, LineIterator last) {
    if (first != last) first->beginsBlock = true;
    for (; first != last; ++first) first->inBlock = true;
}

// Lines inside a block are not tested, and do not count when a later block reaches back.
void RunStep1(Lines& lines, const ConditionList& conditions) {
    // Holds pointers into `lines`, which must not grow or shrink during this step.
    std::vector<Line*> rest;  // so far outside all blocks
    for (auto line = lines.begin(); line != lines.end();) {
        const ExtractCondition* match = conditions.MatchLine(*line);
        if (match == nullptr) {
            rest.push_back(&*line++);
            continue;
        }
        // A negative position reaches back, but only over lines that are still free. With position
        // -1 and a count of 3, the block takes one earlier line, the matching one and the next.
        const int back = std::clamp(-match->position, 0, static_cast<int>(rest.size()));
        const auto backFirst = rest.end() - back;
        const auto backLast = backFirst + std::min(back, match->lineCount);
        // A positive position starts the block further on: with position 2 and a count of 3, it
        // covers the second to fourth lines after the match.
        const auto first = Step(line, match->position, line, lines.end());
        // The lines taken from behind use up part of the count. When they use up all of it, this
        // part is empty and the matching line stays outside.
        const auto last = Step(first, match->lineCount - back, first, lines.end());

        MarkBlock(first, last);
        if (back > 0) {
            // The block now begins at the earlier line, and a second beginning would count it
            // twice.
            if (first != last) first->beginsBlock = false;
            (*backFirst)->beginsBlock = true;
            std::for_each(backFirst, backLast, [](Line* earlier) { earlier->inBlock = true; });
            // Comes after the marking, because erasing invalidates both iterators. A line taken
            // once is no longer free for later blocks.
            rest.erase(backFirst, backLast);
        }
        // Moves on by at least one line, even if the block is empty. Lines passed over without
        // being tested become free ones.
        for (const auto next = std::max(last, line + 1); line != next; ++line) {
            if (!line->inBlock) rest.push_back(&*line);
        }
    }
}

// A block never reaches into the one before it.
void RunStep2(Lines& lines, const ConditionList& starts, const ConditionList& ends) {
    const auto end = lines.end();
    auto afterBlocks = lines.begin();
    for (auto line = lines.begin(); line != end;) {
        const ExtractCondition* start = starts.MatchLine(*line);
        if (start == nullptr) {
            ++line;
            continue;
        }
        const auto first = Step(line, start->position, afterBlocks, end);
        const ExtractCondition* close = nullptr;
        // The matching start line is not tested as an end. After a hit the loop still steps once,
        // so `line` is then just behind the end line.
        for (line = std::max(first, line + 1); line != end && close == nullptr; ++line) {
            close = ends.MatchLine(*line);
        }
        // Position 0 thus includes the matching end line, and -1 leaves it out. Without an end
        // match the block runs to the end of the text.
        afterBlocks = close != nullptr ? Step(line, close->position, first, end) : end;
        MarkBlock(first, afterBlocks);
        // Keeps `line` from falling behind `afterBlocks`, which `Step` needs as its lower bound.
        line = std::max(line, afterBlocks);
    }
}

// Leaves the lines that the step passes on. Only those of extracted blocks still begin one.
ExtractStepCounts Filter(Lines& lines, ExtractMode mode) {
    const auto original = std::ssize(lines);
    // Counted before the erasing, which in `Delete` mode takes the blocks away.
    const auto blocks = std::ranges::count_if(lines, &Line::beginsBlock);
    std::erase_if(lines,
                  [&](const Line& line) { return line.inBlock == (mode == ExtractMode::Delete); });
    return {static_cast<int>(original), static_cast<int>(lines.size()), static_cast<int>(blocks)};
}

std::string FormatBlockHeader(const std::string& separator, int number, int count) {
    return separator + "   " + std::to_string(number) + '/' + std::to_string(count) + "\r\n";
}

std::string Join(const Lines& lines, const CExtractSettings& settings) {
    // Counted first, because each header shows the total, as in "2/5".
    const int count = static_cast<int>(std::ranges::count_if(lines, &Line::beginsBlock));
    std::string output;
    int number = 0;
    for (const Line& line : lines) {
        if (line.beginsBlock && settings.addSeparator) {
            output += FormatBlockHeader(settings.separator, ++number, count);
        }
        output += line.text;
    }
    return output;
}

}  // namespace

Extraction ExtractLines(std::string_view text, const CExtractSettings& settings) {
    const auto unlessSkipped = [&](const ExtractConditions& conditions, ExtractSteps skippedBy) {
        return ConditionList(settings.steps == skippedBy ? ExtractConditions() : conditions,
                             settings.options);
    };
    const ConditionList step1 = unlessSkipped(settings.step1, ExtractSteps::Second);
    const ConditionList starts = unlessSkipped(settings.step2Starts, ExtractSteps::First);
    const ConditionList ends = unlessSkipped(settings.step2Ends, ExtractSteps::First);
    // End conditions alone find nothing, since a block needs a start.
    if (step1.IsEmpty() && starts.IsEmpty()) return {};

    // A step without conditions finds no block and deletes none, so it passes every line on.
    Extraction result;
    result.malformedPattern = step1.IsMalformed() || starts.IsMalformed() || ends.IsMalformed();
    Lines lines = BuildLogicalLineIndex(text);
    RunStep1(lines, step1);
    result.step1 = Filter(lines, step1.IsEmpty() ? ExtractMode::Delete : settings.step1Mode);
    if (settings.steps == ExtractSteps::First) {
        result.step2 = {result.step1.extracted, result.step1.extracted, 0};
    } else {
        // Clears the marks of the first step, so that the second counts and numbers only its own
        // blocks.
        for (Line& line : lines) line = {line.text};
        RunStep2(lines, starts, ends);
        result.step2 = Filter(lines, starts.IsEmpty() ? ExtractMode::Delete : settings.step2Mode);
    }
    result.output = Join(lines, settings);
    return result;
}

std::string FormatThousands(int value) {
    std::string text = std::to_string(value);
    // Works from the right, so the places still to come do not shift: 1234567 becomes 1234,567 and
    // then 1,234,567.
    for (std::size_t end = text.size(); end > 3; end -= 3) text.insert(end - 3, ",");
    return text;
}
