/*
 * Keeps up to ten marked views, and shows a mark as "* " before the document's title. `Toggle`
 * changes the list and the title, `Visit` walks round the list, and a view that closes is taken
 * out through the connection that `Add` makes. `current_` is an index into the list, or 0 when
 * that is empty; `Add` and `Remove` keep it so, and `Visit` relies on it.
 */
#include "shell/ui/window_marks.h"

#include <algorithm>

#include "platform/document.h"
#include "platform/messages.h"
#include "shell/ui/main_frame.h"

namespace {

constexpr std::size_t kMaxMarks = 10;
constexpr qsizetype kMaxTitleLength = 260;
constexpr QLatin1String kPrefix("* ");

bool HasOverlongTitle(const Document& document) {
    return document.Title().size() > kMaxTitleLength;
}

void AddPrefix(Document& document) {
    const QString title = kPrefix + document.Title();
    // The limit includes the two characters of the prefix, so a title of 258 characters can still
    // take it.
    if (title.size() > kMaxTitleLength) return Beep();
    // The prefix may be there already, when another view of the same document is marked.
    if (!document.Title().startsWith(kPrefix)) document.SetTitle(title);
}

void RemovePrefix(Document& document) {
    if (HasOverlongTitle(document) || !document.Title().startsWith(kPrefix)) return Beep();
    document.SetTitle(UnmarkedTitle(document));
}

}  // namespace

QString UnmarkedTitle(const Document& document) {
    const QString& title = document.Title();
    return title.startsWith(kPrefix) ? title.sliced(kPrefix.size()) : title;
}

void WindowMarks::Toggle(View* view) {
    if (view == nullptr) return Beep();
    if (std::ranges::count(marks_, view) > 0) {
        Remove(*view);
        RemovePrefix(view->GetDocument());
    } else if (marks_.size() < kMaxMarks) {
        Add(*view);
        AddPrefix(view->GetDocument());
    } else {
        Beep();
    }
}

void WindowMarks::Visit(int step) {
    if (marks_.empty()) return Beep();
    const int count = static_cast<int>(marks_.size());
    // Adding `count` keeps the sum from going below 0: with three marks, a step of -1 from 0 gives
    // (0 - 1 + 3) % 3 = 2. This needs a step no lower than `-count`.
    current_ = (current_ + step + count) % count;
    marks_[current_]->Activate();
}

void WindowMarks::Clear() {
    // `Remove` erases from `marks_`, which would break this loop, so the views leave the list
    // afterwards.
    for (const View* view : marks_) {
        if (HasOverlongTitle(view->GetDocument())) return Beep();
        RemovePrefix(view->GetDocument());
    }
    while (!marks_.empty()) Remove(*marks_.back());
}

void WindowMarks::RestorePrefix(Document& document) const {
    const auto showsIt = [&document](const View* view) {
        return &view->GetDocument() == &document;
    };
    if (std::ranges::any_of(marks_, showsIt)) AddPrefix(document);
}

void WindowMarks::Add(View& view) {
    // The new mark becomes the current one, so the next step forward goes round to the oldest.
    current_ = static_cast<int>(marks_.size());
    marks_.push_back(&view);
    connect(&view, &View::Closed, this, [this, &view] { Remove(view); });
}

void WindowMarks::Remove(View& view) {
    // Otherwise a view that is marked again would have two connections to `Closed`.
    view.disconnect(this);
    std::erase(marks_, &view);
    // With three marks and `current_` at 2, removing one gives 1. For an empty list `min` gives
    // -1, which `max` turns into 0.
    current_ = std::max(std::min(current_, static_cast<int>(marks_.size()) - 1), 0);
}

void BindWindowMarkCommands() {
    CommandMap<CMainFrame>& commands = CMainFrame::Commands();
    commands.Bind(Cmd::ToggleWindowMark,
                  [](CMainFrame& frame) { frame.Marks().Toggle(frame.GetActiveTextView()); });
    commands.Bind(Cmd::NextWindowMark, [](CMainFrame& frame) { frame.Marks().Visit(1); });
    commands.Bind(Cmd::PreviousWindowMark, [](CMainFrame& frame) { frame.Marks().Visit(-1); });
    commands.Bind(Cmd::ClearAllWindowMarks, [](CMainFrame& frame) { frame.Marks().Clear(); });
}
