/*
 * Searches the text of an editor for a pattern and selects what it finds; replacing then inserts
 * over that selection. The cursor carries the state from step to step: a find starts from the
 * selection, and after an insertion a search downwards goes on from the caret. A Finder refers to
 * the editor's own text and cursor, so it stays usable while insertions change them.
 */
#include "htmlvisual/model/search.h"

#include <utility>

#include "text/model/search_span.h"

namespace {

class Finder {
public:
    Finder(HtwEditor& editor, const SearchRequest& search)
        : cursor_(editor.Cursor()),
          text_(editor.Model().Text()),
          matchCase_(search.options.matchCase) {
        std::string bytes = search.find;
        SanitizeLoadBuffer(bytes);
        pattern_.Append(bytes);
    }

    bool IsSelected() const {
        const TextRange selection = cursor_.Selection();
        return selection.Length() == pattern_.Length() && MatchesAt(selection.begin);
    }

    // The first occurrence from `start` on.
    bool SelectDown(Offset start) {
        for (Offset pos = start; pos < text_.Length(); pos = text_.NextCharPos(pos)) {
            if (Select(pos)) return true;
        }
        return false;
    }

    // The last occurrence that begins before `start`.
    bool SelectUp(Offset start) {
        for (Offset pos = start; pos > 0;) {
            // Stepping back first keeps an occurrence at `start` itself from being found again.
            pos = text_.PrevCharPos(pos);
            if (Select(pos)) return true;
        }
        return false;
    }

private:
    bool MatchesAt(Offset start) const {
        // An empty pattern would match everywhere. The length test keeps the comparison inside the
        // text.
        if (pattern_.IsEmpty() || pattern_.Length() > text_.Length() - start) return false;
        for (Offset pos = 0; pos < pattern_.Length(); pos = pattern_.NextCharPos(pos)) {
            const CharCode wanted = pattern_.CodeAt(pos);
            const CharCode found = text_.CodeAt(start + pos);
            if (matchCase_ ? wanted != found : FoldCase(wanted) != FoldCase(found)) return false;
        }
        return true;
    }

    bool Select(Offset start) {
        if (!MatchesAt(start)) return false;
        cursor_.Select(start + pattern_.Length(), start);
        return true;
    }

    HtwCursor& cursor_;
    const CHtwTextBuffer& text_;
    CHtwTextBuffer pattern_;
    bool matchCase_;
};

bool ReplaceSelection(HtwEditor& editor, const std::string& text, HtwReplaced& replaced) {
    // The copy must come before the insertion, which replaces the selection. On a refusal, `cut`
    // keeps the text of an earlier replacement.
    HtwFragment cut = editor.Copy();
    replaced.result = editor.InsertText(text, BreakKind::Tag, Placing::Anywhere);
    if (!replaced.result.refused) replaced.cut = std::move(cut);
    return !replaced.result.refused;
}

}  // namespace

bool FindText(HtwEditor& editor, const SearchRequest& search) {
    Finder finder(editor, search);
    const TextRange selection = editor.Cursor().Selection();
    if (search.direction == SearchDirection::Up) return finder.SelectUp(selection.begin);
    // A selected occurrence from 10 to 13 is passed over by starting at 13. Any other selection
    // may itself begin with an occurrence, so the search includes its start.
    return finder.SelectDown(finder.IsSelected() ? selection.end : selection.begin);
}

HtwReplaced ReplaceOne(HtwEditor& editor, const SearchRequest& search) {
    Finder finder(editor, search);
    if (!finder.IsSelected() && !FindText(editor, search)) return {HtwResult::Refusal()};

    const Offset start = editor.Cursor().Selection().begin;
    HtwReplaced replaced;
    if (!ReplaceSelection(editor, search.replace, replaced)) return replaced;
    const bool found = search.direction == SearchDirection::Down
                           ? finder.SelectDown(editor.Cursor().Caret().pos)
                           : finder.SelectUp(start);
    // The replacement stands and `cut` stays set; the refusal only tells that no further
    // occurrence was found.
    if (!found) replaced.result = HtwResult::Refusal();
    return replaced;
}

HtwReplaced ReplaceAll(HtwEditor& editor, const SearchRequest& search) {
    Finder finder(editor, search);
    editor.Cursor().ClearSelection();
    HtwReplaced replaced{HtwResult::Refusal()};
    Offset start = 0;
    while (finder.SelectDown(start) && ReplaceSelection(editor, search.replace, replaced)) {
        // This needs the caret to be behind the new text; otherwise replacing "a" by "aa" would
        // match its own result again and again.
        start = editor.Cursor().Caret().pos;
    }
    return replaced;
}
