/*
 * Encloses the selection in a pair of tags and, for a list, puts an item tag at the start of each
 * display line. Room is checked before the page is touched. The pair goes in as one edit, the
 * items one by one, because each may wrap the lines anew.
 */
#include "htmlvisual/model/block_tags.h"

#include <algorithm>

#include "htmltags/model/markup.h"
#include "res/strings.h"

namespace {

constexpr std::string_view kItemTag = "<LI>";
constexpr int kItemLength = kItemTag.size();
constexpr int kMaxListLines = 101;
constexpr int kSpareRoom = 260;

CHtwTextBuffer PlainRun(std::string_view bytes) {
    CHtwTextBuffer run;
    run.Append(bytes);
    return run;
}

// Both ends count, so an empty range is one line.
int CountLines(const HtwLayout& layout, Offset first, Offset last) {
    return layout.GetLineIndex(last) - layout.GetLineIndex(first) + 1;
}

// `content` lies between the list's tags. Each item may push text into further lines, so the next
// line is looked up anew.
HtwResult InsertListItems(HtwModel& model, TextRange content) {
    const HtwLayout& layout = model.Layout();
    if (CountLines(layout, content.begin, content.end) > kMaxListLines) return HtwResult::Refusal();
    Offset pos = content.begin;
    // If nothing wraps, content "a", CR LF, "b" at 4 to 8 gets its first item at 4, which moves
    // the end to 12. The next item goes in at 11, where the second line starts. An empty last line
    // behind a break gets its item through the second half of the condition.
    do {
        if (!model.HasRoomFor(kItemLength)) return HtwResult::Refusal(Str::OverMaxCharacters);
        model.Replace({pos, pos}, PlainRun(kItemTag));
        content.end += kItemLength;
        const Offset behindItem = pos + kItemLength;
        pos = layout.Lines()[layout.GetLineIndex(behindItem)].end;
        if (pos <= behindItem) break;  // the text goes on behind the last line
    } while (pos < content.end || (pos == content.end && model.Text().FollowsBreak(pos)));
    return {};
}

}  // namespace

HtwResult InsertBlockTag(HtwEditor& editor, const BlockTag& tag) {
    HtwModel& model = editor.Model();
    HtwCursor& cursor = editor.Cursor();
    TextRange content = cursor.Selection();
    const TagPair tags = Tag(tag.name).Pair();
    const CHtwTextBuffer open = PlainRun(tags.open);
    const CHtwTextBuffer close = PlainRun(tags.close);

    const int items = tag.isList ? CountLines(model.Layout(), content.begin, content.end) : 0;
    // For UL the first figure is 2 * 2 + 260 = 264; the items alone exceed it from 67 lines on,
    // with 67 * 4 = 268. Lines beyond the limit are not counted, as such a list gets no items.
    const int needed =
        std::max(2 * static_cast<int>(tag.name.size()) + kSpareRoom,
                 open.Length() + close.Length() + std::min(items, kMaxListLines) * kItemLength);
    if (!model.HasRoomFor(needed)) return HtwResult::Refusal(Str::OverMaxCharacters);

    if (content.IsEmpty()) {
        const HtwResult result = editor.InsertRun(PlainRun(tags.open + tags.close));
        // The caret goes between the tags. No item is added in this case.
        if (!result.refused) cursor.SetCaret({cursor.Caret().pos - close.Length()});
        return result;
    }

    // A line end that closes the selection stays outside, so the closing tag stands right behind
    // the last text. If the selection is just that line end, the tags go in before it.
    if (model.Text().FollowsBreak(content.end)) content.end = model.Text().PrevCharPos(content.end);
    // In one edit, so that neither tag goes in when the other could not be seen.
    CHtwTextBuffer enclosed = model.Text().Slice(content);
    enclosed.Replace({}, open);
    enclosed.Replace({enclosed.Length(), enclosed.Length()}, close);
    if (!model.ReplaceShown(content, enclosed)) return HtwResult::Refusal(Str::OverMaxLines);
    content = {content.begin + open.Length(), content.end + open.Length()};
    // Set before the items go in; the editor's cursor then follows each of those edits.
    cursor.SetCaret({content.end + close.Length()});
    return tag.isList ? InsertListItems(model, content) : HtwResult{};
}
