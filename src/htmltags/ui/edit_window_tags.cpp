// Tags on their way into the edit window's text, and out of it.
#include <algorithm>

#include "htmltags/model/tag_edits.h"
#include "platform/messages.h"
#include "res/strings.h"
#include "res/strings_html_tags.h"
#include "text/ui/edit_window.h"

namespace {

// Enough for the white space up to a caret that stands beyond the end of its row.
constexpr int kRoomForFill = 260;

// So that no tag is inserted without its partners when one of them could not be shown.
bool RefuseHidden(const CQuenzEV& window, const std::vector<TagInsertion>& insertions) {
    if (!WouldHide(window.Doc().Model(), insertions)) return false;
    ShowMessage(Str::OverMaxLines);
    return true;
}

bool InsertAll(CQuenzEV& window, const std::vector<TagInsertion>& insertions) {
    // all_of stops at the first insertion that fails. The later offsets count on the earlier
    // bytes, so they would be wrong without them.
    return std::ranges::all_of(insertions, [&window](const TagInsertion& insertion) {
        return window.InsertAt(insertion.pos, insertion.bytes);
    });
}

void InsertAtLineStarts(CQuenzEV& window, TextRange stretch, const ItemTags& items) {
    // Planned only now, because the stretch is given in offsets of the text that already contains
    // the pair.
    const auto insertions = PlanItemTags(window.Doc().Model(), stretch, items);
    if (!insertions) {
        Beep();
        return;
    }
    // Room for all items is requested together, before the first one goes in.
    int bytes = 0;
    for (const TagInsertion& item : *insertions) bytes += static_cast<int>(item.bytes.size());
    if (window.Doc().EnsureCapacity(bytes) && !RefuseHidden(window, *insertions))
        InsertAll(window, *insertions);
}

void RemoveTags(CQuenzDoc& document, TextRange range) {
    const auto removals = PlanTagRemoval(document.Model(), range);
    if (!removals) {
        ShowMessage(Str::SelectionTooLarge);
        return;
    }
    const WaitCursor wait;
    for (const TagRemoval& removal : *removals) {
        // Each range allows for the removals before it, so a failed one must end the loop.
        if (!document.Replace(removal.range, removal.kept)) return;
    }
}

}  // namespace

bool CQuenzEV::InsertTagPair(const TagPair& tags) {
    // An empty pair, as Repeat passes before the first tag command, returns without the beep of a
    // read-only document.
    if (tags.IsEmpty() || Doc().IsReadOnlyBeep()) return false;
    // Kept before the insertion is tried, so Repeat can use the pair even if this attempt fails
    // further on.
    g_lastOpenTag = tags.open;
    g_lastCloseTag = tags.close;
    const std::string both = tags.open + tags.close;
    if (!Doc().EnsureCapacity(static_cast<int>(both.size()) + kRoomForFill)) return false;
    // Without a selection both tags go in as one text at the caret.
    if (!HasSelection()) return InsertTyped(both, Typing::Command);

    // There is a selection here, so an empty result means that it is no single stretch of text,
    // and there is no one place for each tag.
    const std::optional<TextRange> selection = StreamSelection();
    if (!selection) {
        Beep();
        return false;
    }
    const std::vector<TagInsertion> insertions = PlanTagPair(Doc().Model(), *selection, tags);
    // This check comes before the selection is cleared, so a refusal leaves both the text and the
    // selection as they were.
    if (RefuseHidden(*this, insertions)) return false;
    ClearSelection();
    return InsertAll(*this, insertions);
}

void CQuenzEV::InsertList(const TagPair& tags, const ItemTags& items) {
    if (BoxSelection()) {
        Beep();
    } else if (const std::optional<TextRange> selection = StreamSelection()) {
        // Taken now because InsertTagPair clears the selection. The result already allows for the
        // opening tag.
        const TextRange stretch = ItemStretch(Doc().Model(), *selection, tags);
        // The items depend on the pair being in the text, so they are left out when it was
        // refused.
        if (InsertTagPair(tags)) InsertAtLineStarts(*this, stretch, items);
    } else {
        // With nothing selected there are no lines to turn into items, so only the pair goes in.
        InsertTagPair(tags);
    }
}

void CQuenzEV::OnHtmlRepeat() {
    InsertTagPair({g_lastOpenTag, g_lastCloseTag});
}

void CQuenzEV::OnHtmlClearTags() {
    // The selection is read before it is cleared, and it is cleared even if the document turns out
    // to be read-only.
    const std::optional<TextRange> selection = StreamSelection();
    ClearSelection();
    if (selection && !Doc().IsReadOnlyBeep()) RemoveTags(Doc(), *selection);
}
