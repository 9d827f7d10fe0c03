// Find and Replace in the edit window, from the dialog, the toolbar's find box or a record.

#include <QApplication>
#include <QPointer>

#include "base/byte_io.h"
#include "platform/input_block.h"
#include "platform/messages.h"
#include "platform/qt_text.h"
#include "res/strings_search.h"
#include "shell/model/settings.h"
#include "shell/ui/find_box.h"
#include "shell/ui/main_frame.h"
#include "text/model/find_context.h"
#include "text/model/replace_batches.h"
#include "text/model/text_search.h"
#include "text/ui/edit_window.h"
#include "text/ui/progress_dialog.h"
#include "text/ui/search_dialog.h"
#include "text/ui/search_support.h"
#include "text/ui/view.h"

namespace {

// There is one for all text windows; it belongs to the window that opened it.
QPointer<CSearchDialog> g_findReplaceDlg;

// The dialog, unless the search under way comes from a record.
CSearchDialog* ConsultedDialog() {
    // Null during playback even if a dialog is open, so a replayed search neither scrolls around
    // the dialog nor closes it.
    return g_operationRecorder.IsPlaying() ? nullptr : g_findReplaceDlg.data();
}

// Nothing for a malformed pattern, which it reports.
std::optional<TextMatcher> MakeMatcher(const SearchRequest& request) {
    // The multiple word setting wins over whole words when both are on.
    const PlainReading reading = g_multiText != 0   ? PlainReading::MultiWord
                                 : g_wholeWord != 0 ? PlainReading::WholeWord
                                                    : PlainReading::Literal;
    TextMatcher matcher(request.find, request.options, reading);
    if (!matcher.IsMalformed()) return matcher;
    ShowMalformedPattern();
    return std::nullopt;
}

// The user may have turned to another document since the dialog opened.
void BringToFront(CQuenzEV& window) {
    if (ActiveEditWindow() == &window) return;
    for (View* view : window.Doc().Views()) {
        // Activates the view that contains this window, which need not be the document's first
        // one.
        if (view->isAncestorOf(&window)) view->Activate();
    }
}

void ShowSearchDialog(CQuenzEV& window, CSearchDialog::Kind kind) {
    const SearchRequest start{.find = NewestEntry(g_findContext.FindHistory()),
                              .replace = NewestEntry(g_findContext.ReplaceHistory()),
                              .options = g_findContext.options,
                              .direction = g_findContext.direction};
    g_findReplaceDlg = new CSearchDialog(&window, kind, CSearchDialog::Style::Full, start);
    // The window is the context object of the connection, so Qt drops the connection when the
    // window is destroyed and the captured reference is not used after that.
    QObject::connect(g_findReplaceDlg, &CSearchDialog::Requested, &window,
                     [&window](const SearchRequest& request) {
                         if (request.action == SearchAction::Close) {
                             // Let go at once instead of waiting for the dialog to be destroyed,
                             // so a dialog that is closing is no longer found through the pointer.
                             g_findReplaceDlg.clear();
                         } else {
                             BringToFront(window);
                         }
                         // Close goes this way too, and so gets recorded and ends the search area.
                         window.RunSearchRequest(request);
                     });
    g_findReplaceDlg->show();
}

void OpenSearchDialog(CQuenzEV& window, CSearchDialog::Kind kind) {
    // Only a box is dropped; a stream selection has to survive, as BeginSelectionArea may make it
    // the search area.
    if (window.BoxSelection()) window.ClearSelection();
    // A dialog of the same kind is only brought forward. It keeps its search area and goes on
    // serving the window that opened it.
    if (g_findReplaceDlg != nullptr && g_findReplaceDlg->GetKind() == kind) {
        g_findReplaceDlg->raise();
        return g_findReplaceDlg->activateWindow();
    }
    // Closed before the new area is taken, because a Close request resets the search area of its
    // window.
    if (g_findReplaceDlg != nullptr) g_findReplaceDlg->close();
    window.BeginSelectionArea();
    ShowSearchDialog(window, kind);
}

// Repaints, and asks whether to stop when the user has clicked on the dialog.
bool AskStopReplaceAll(InputBlock& input) {
    if (!PumpMessages()) return true;
    // The question appears only after a press on the dialog; the press is tested first, so
    // otherwise the replacing goes on unasked.
    return input.TakePress(ConsultedDialog()) &&
           ShowCaptionedMessage(Tr(Str::ReplaceTitle), Tr(Str::AskStop), Buttons::YesNo) ==
               Answer::Yes;
}

}  // namespace

void CQuenzEV::OnEditFind() {
    OpenSearchDialog(*this, CSearchDialog::Kind::Find);
}

void CQuenzEV::OnEditReplace() {
    OpenSearchDialog(*this, CSearchDialog::Kind::Replace);
}

void CQuenzEV::OnFindReplace() {
    const auto request =
        DecodeSearchRequest(g_operationRecorder.ReplayData(), g_findContext.options);
    if (!request) return g_operationRecorder.RejectReplayedRecord();
    RunSearchRequest(*request);
}

// Both the dialog and a replayed record end up here. The request is taken by value because its
// options are settled first and then recorded in that form. After the checks the work goes to
// FindNext, ReplaceCurrent or ReplaceAll.
void CQuenzEV::RunSearchRequest(SearchRequest request) {
    const OneCommand command;
    if (BoxSelection()) ClearSelection();
    MatchOptions& remembered = g_findContext.options;
    // A Close request does not change the remembered options; the lines below overwrite its own
    // with them.
    if (request.action != SearchAction::Close) {
        remembered.regularExpression = request.options.regularExpression;
        remembered.widthDistinction = request.options.widthDistinction;
    }
    request.options = {request.options.matchCase, remembered.regularExpression,
                       remembered.widthDistinction};
    // Recorded ahead of the returns below, so a request to close, one with no action and one with
    // an empty find string are all in the record.
    g_operationRecorder.RecordOperation(OperationKind::FindReplace, 0, EncodeRequest(request));

    if (request.action == SearchAction::Close) return searchArea_.reset();
    // Such a request has done its work by now: it has passed on the regular expression and width
    // options.
    if (request.action == SearchAction::None) return;
    if (request.find.empty()) return Beep();

    const bool replaces = request.action != SearchAction::FindNext;
    // The histories are filled before the pattern is compiled, so a malformed pattern can be
    // picked again and corrected.
    g_findContext.AddFindString(request.find);
    if (replaces) g_findContext.AddReplaceString(request.replace);
    remembered.matchCase = request.options.matchCase;
    g_findContext.direction = request.direction;
    MainFrame().FillFindBoxHistory();

    // Only replacing is refused in a read-only document; finding goes on.
    if (replaces && document_.IsReadOnlyBeep()) return;
    const std::optional<TextMatcher> matcher = MakeMatcher(request);
    if (!matcher) return Beep();
    if (!replaces) return FindNext(*matcher, request.direction);
    if (request.action == SearchAction::Replace) return ReplaceCurrent(*matcher, request);
    ReplaceAll(*matcher, request.replace);
}

void CQuenzEV::OnFindBoxFindNext() {
    UpdateSelectionArea();
    FindFromFindBox(SearchDirection::Down);
    // Takes the focus from the find box, so the next keys go to the text.
    setFocus();
}

void CQuenzEV::FindFromFindBox(SearchDirection direction) {
    SearchRequest request{.options = g_findContext.options};
    if (g_operationRecorder.IsPlaying()) {
        request.find = ByteReader(g_operationRecorder.ReplayData()).CString(kMaxFindLength);
        // The same empty string that merely beeps when typed makes a record invalid.
        if (request.find.empty()) return g_operationRecorder.RejectReplayedRecord();
    } else {
        request.find = MainFrame().FindBox().Text();
        if (request.find.empty() || request.find.size() > kMaxFindLength) return Beep();
    }
    if (BoxSelection()) ClearSelection();
    g_findContext.AddFindString(request.find);
    const std::optional<TextMatcher> matcher = MakeMatcher(request);
    matcher ? FindNext(*matcher, direction) : Beep();
    MainFrame().FillFindBoxHistory();
    // Recorded at the end, unlike in RunSearchRequest, so input refused above leaves no record. A
    // malformed pattern is still recorded.
    g_operationRecorder.RecordOperation(OperationKind::FindBox, static_cast<int>(direction),
                                        ByteWriter().CString(request.find).Data());
}

// With no selection, or one that cannot be an area, searchArea_ ends up empty, and SearchArea then
// stands for the whole text.
void CQuenzEV::BeginSelectionArea() {
    searchArea_ = StreamSelection();
    if (searchArea_ && !CanBeSearchArea(Text(), *searchArea_)) searchArea_.reset();
}

void CQuenzEV::UpdateSelectionArea() {
    // While a dialog is open the area belongs to it, and the find box leaves it alone.
    if (g_enableSelFindByBox == 0 || g_findReplaceDlg != nullptr) return;
    if (!QApplication::keyboardModifiers().testFlag(Qt::ControlModifier))
        return searchArea_.reset();
    const std::optional<TextRange> selection = StreamSelection();
    // With Ctrl held, an unsuitable selection keeps the old area, so repeated searches can stay
    // inside it.
    if (selection && CanBeSearchArea(Text(), *selection)) searchArea_ = selection;
}

TextRange CQuenzEV::SearchArea() {
    // Edits may have shortened the text. An area that begins at or past its end is dropped for
    // good, not just for this search.
    if (searchArea_ && searchArea_->begin >= Text().Length()) searchArea_.reset();
    if (!searchArea_) return {0, Text().Length()};
    // Both ends are moved to the start of a character, so an edited text cannot leave an area
    // cutting a two-byte character in half.
    return {Rows().CharStart(searchArea_->begin), Rows().CharStart(searchArea_->end)};
}

std::optional<TextRange> CQuenzEV::SearchText(const TextMatcher& matcher,
                                              SearchDirection direction) {
    const WaitCursor wait;
    // Without a selection the search starts from an empty range at the caret.
    const TextRange from = StreamSelection().value_or(TextRange{CaretOffset(), CaretOffset()});
    // The leading :: picks the free function; the plain name would mean this member.
    return ::SearchText(Text(), SearchArea(), matcher, from, direction);
}

void CQuenzEV::FindNext(const TextMatcher& matcher, SearchDirection direction) {
    const std::optional<TextRange> hit = SearchText(matcher, direction);
    hit ? ShowFoundText(*hit) : Beep();
}

void CQuenzEV::ShowFoundText(TextRange hit) {
    const int row = Rows().RowFromPos(hit.begin);
    // Read before ShowPosition may scroll, so the old view can be restored below.
    const int oldTop = TopRow();
    ClearSelection();
    ShowPosition(row);
    // Going by way of its end brings all of a hit in a long row into sight.
    if (Rows().RowFromPos(hit.end) == row) MoveCaretTo(hit.end);
    // The end is passed first, so the caret finishes at the start of the hit after its end has
    // been brought into view.
    SelectRange(hit.end, hit.begin);

    if (const CSearchDialog* dialog = ConsultedDialog()) {
        const QPoint corner = viewport()->mapFromGlobal(dialog->frameGeometry().topLeft());
        // Counts the rows above the dialog's top edge. The lower bound of 1 covers a dialog that
        // starts above the text, the upper one a dialog that starts below it.
        const int uncovered =
            std::clamp(ClientToColRow(corner).row - TopRow(), 1, std::max(VisibleRows(), 1));
        const bool inSight = row >= oldTop && row < oldTop + uncovered;
        // A hit that was already visible above the dialog keeps the old view. Otherwise it goes to
        // the middle of the free rows: with 10 of them, row 50 gets top row 45. A row below 5
        // becomes the top row itself, so the result is not negative.
        ScrollToRow(inSight ? oldTop : row < uncovered / 2 ? row : row - uncovered / 2);
    }
}

void CQuenzEV::ReplaceCurrent(const TextMatcher& matcher, const SearchRequest& request) {
    std::optional<TextRange> hit = StreamSelection();
    if (!hit || hit->Length() > static_cast<int>(kMaxFindLength)) return Beep();
    // Without a plain pattern, comparing bytes cannot tell whether the selection is a hit. It is
    // cleared so that the search starts from the caret, and the hit to replace always comes from
    // that search.
    if (matcher.Plain() == nullptr) ClearSelection();
    // A selection equal to the plain pattern is replaced directly; any other makes the search look
    // for a hit, which is then replaced.
    if (matcher.Plain() == nullptr || !matcher.Plain()->Equals(Text().View(*hit))) {
        hit = SearchText(matcher, request.direction);
        if (!hit) return Beep();
    }
    if (ReplaceHits({{Edit{*hit, request.replace}}})) FindNext(matcher, request.direction);
}

// Finds all hits first, then applies them in batches, and lets events through between batches so
// the user can stop.
void CQuenzEV::ReplaceAll(const TextMatcher& matcher, const std::string& bytes) {
    std::optional<WaitCursor> wait(std::in_place);
    ReplaceBatches batches(FindAll(Text(), SearchArea(), matcher), bytes);
    if (batches.IsDone()) return Beep();
    // Asks for room for the greatest growth before the first edit, so a refusal here leaves the
    // text unchanged.
    if (!document_.EnsureCapacity(batches.PeakGrowth())) return;

    const QPointer<CQuenzEV> alive(this);
    std::size_t count = 0;
    std::optional<InputBlock> input(std::in_place);
    for (RepaintClock clock; !batches.IsDone();) {
        const std::vector<Edit> edits = batches.Next(document_.Model().GetMarks());
        if (!ReplaceHits(edits)) break;
        count += edits.size();
        // The document may be edited or closed while events go on.
        const int length = Text().Length();
        // Nothing is asked after the last batch, nor before the clock is due.
        const bool stop = !batches.IsDone() && clock.IsDue() && AskStopReplaceAll(*input);
        // The pointer must be tested first: if the window is gone, document_ is gone with it.
        if (alive == nullptr || !document_.IsOpen()) return;
        // A changed length means that other edits came in, and the offsets of the remaining hits
        // no longer fit the text.
        if (stop || Text().Length() != length) break;
    }
    // Input and the normal cursor come back before the message, which the user has to answer.
    input.reset();
    wait.reset();
    // After a stop or a failed batch this counts what was replaced until then.
    ShowCaptionedMessage(Tr(Str::ReplaceTitle), Tr(Str::ReplacedCount).arg(count));
    if (CSearchDialog* dialog = ConsultedDialog()) dialog->close();
}

// The caret ends after the last of them, and the search area takes in all that they put there.
bool CQuenzEV::ReplaceHits(std::span<const Edit> edits) {
    // Copied before Apply, since the test below compares the edits with the area as it was before
    // them.
    std::optional<TextRange> area = searchArea_;
    const int oldLength = Text().Length();
    if (!document_.Apply(edits)) return false;
    // The edits must not be empty and must be in ascending order. Replacing 10 to 13 and 20 to 23
    // with 5 bytes each gives a growth of 4, so the caret goes to 27, right after the second
    // replacement. An area of 5 to 30 becomes 5 to 34.
    const int growth = Text().Length() - oldLength;
    if (area && edits.front().range.begin >= area->begin && edits.back().range.end <= area->end) {
        searchArea_ = {area->begin, area->end + growth};
    }
    ClearSelection();
    MoveCaretTo(edits.back().range.end + growth);
    return true;
}

void CQuenzEV::ShowPosition(int row) {
    const int half = VisibleRows() / 2;
    // A row already in view causes no scrolling. With 20 visible rows, row 50 gets top row 41 and
    // so stands tenth, while rows below 10 scroll to the top of the text.
    if (!IsRowVisible(row)) ScrollToRow(row < half ? 0 : row - half + 1);
    SetCaret({0, row});
}
