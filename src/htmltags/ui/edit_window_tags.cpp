// Tags on their way into the edit window's text, and out of it.
#include <algorithm>

#include "htmltags/model/tag_edits.h"
#include "platform/messages.h"
#include "res/strings_html_tags.h"
#include "text/ui/edit_window.h"

namespace {

// Enough for the white space up to a caret that stands beyond the end of its row.
constexpr int kRoomForFill = 260;

bool InsertAll(CQuenzEV& window, const std::vector<TagInsertion>& insertions) {
    return std::ranges::all_of(insertions, [&window](const TagInsertion& insertion) {
        return window.InsertAt(insertion.pos, insertion.bytes);
    });
}

}  // namespace

bool CQuenzEV::InsertTagPair(const TagPair& tags) {
    if (tags.IsEmpty() || Doc().IsReadOnlyBeep()) return false;
    g_lastOpenTag = tags.open;
    g_lastCloseTag = tags.close;
    const std::string both = tags.open + tags.close;
    if (!Doc().EnsureCapacity(static_cast<int>(both.size()) + kRoomForFill)) return false;
    if (!HasSelection()) return InsertTyped(both, Typing::Command);

    const std::optional<TextRange> selection = StreamSelection();
    if (!selection) {
        Beep();
        return false;
    }
    ClearSelection();
    return InsertAll(*this, PlanTagPair(Doc().Model(), *selection, tags));
}

void CQuenzEV::InsertList(const TagPair& tags, const ItemTags& items) {
    if (BoxSelection()) {
        Beep();
    } else if (const std::optional<TextRange> selection = StreamSelection()) {
        const TextRange stretch = ItemStretch(Doc().Model(), *selection, tags);
        if (InsertTagPair(tags)) InsertAtLineStarts(stretch, items);
    } else {
        InsertTagPair(tags);
    }
}

void CQuenzEV::InsertAtLineStarts(TextRange stretch, const ItemTags& items) {
    const auto insertions = PlanItemTags(Doc().Model(), stretch, items);
    if (!insertions) {
        Beep();
        return;
    }
    int bytes = 0;
    for (const TagInsertion& item : *insertions) bytes += static_cast<int>(item.bytes.size());
    if (Doc().EnsureCapacity(bytes)) InsertAll(*this, *insertions);
}

void CQuenzEV::OnHtmlRepeat() {
    InsertTagPair({g_lastOpenTag, g_lastCloseTag});
}

void CQuenzEV::OnHtmlClearTags() {
    const std::optional<TextRange> selection = StreamSelection();
    ClearSelection();
    if (selection && !Doc().IsReadOnlyBeep()) RemoveTags(*selection);
}

void CQuenzEV::RemoveTags(TextRange range) {
    const auto removals = PlanTagRemoval(Doc().Model(), range);
    if (!removals) {
        ShowMessage(Str::SelectionTooLarge);
        return;
    }
    const WaitCursor wait;
    for (const TagRemoval& removal : *removals) {
        if (!Doc().Replace(removal.range, removal.kept)) return;
    }
}
