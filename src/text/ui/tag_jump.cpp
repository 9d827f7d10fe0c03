// Going from a result line of Find In Files to the line that it names.

#include "base/files.h"
#include "base/paths.h"
#include "platform/messages.h"
#include "shell/ui/application.h"
#include "shell/ui/main_frame.h"
#include "text/model/tag_line.h"
#include "text/ui/edit_window.h"
#include "text/ui/view.h"

namespace {

// Null unless the document is shown as text.
CQuenzEV* FirstEditWindow(const Document& document) {
    const auto* view = qobject_cast<CQuenzView*>(document.Views().front());
    return view != nullptr ? view->EditWindow() : nullptr;
}

// At the end of the list the first try beeps, and the second goes round to the other end.
bool StepToNextLine(CQuenzEV& window, int step, bool& mayWrap) {
    const RowIndex& rows = window.Rows();
    const int count = rows.TextLineOfRow(rows.RowCount() - 1) + 1;
    const int line = rows.TextLineOfRow(window.Caret().row) + step;
    const bool atEnd = line < 0 || line >= count;
    mayWrap = atEnd && !mayWrap;
    if (mayWrap) return false;
    window.ClearSelection();
    window.SetCaret({0, rows.RowOfTextLine((line + count) % count)});
    return true;
}

}  // namespace

std::optional<TagTarget> CQuenzEV::ParseTagLine() const {
    const Offset begin = Rows().FindLineStart(Rows().RowStart(Caret().row));
    const std::string start = Text().CopyOut({begin, begin + static_cast<int>(kMaxResultLength)});
    return ::ParseTagLine(std::string_view(start).substr(0, start.find('\r')));
}

void CQuenzEV::MarkTagLine(int row) {
    std::optional<Offset>& mark = document_.Model().GetMarks().tagJumpLine;
    mark.reset();
    if (row < Rows().RowCount()) {
        mark = LineMarkAt(Rows().RowStart(row));
    } else {
        Beep();
    }
    document_.UpdateAllViews(Hint::AttributesChanged);
}

// A comment such as "/* f(1) */" has the form of a result line too, so the file has to exist.
bool CQuenzEV::JumpFromTagLine() {
    const std::optional<TagTarget> target = ParseTagLine();
    if (!target || !FileExists(target->path)) return false;
    MainFrame().ForgetTagDocument();
    MainFrame().JumpToTag(Cmd::CurrentTag);
    return true;
}

bool CMainFrame::HasTagDocument() const {
    const std::shared_ptr<Document> document = tagDocument_.lock();
    return document != nullptr && document->IsOpen();
}

void CMainFrame::JumpToTag(Cmd command) {
    g_operationRecorder.RecordFrameCommand(command);
    if (ActiveTextView() == nullptr) return Beep();
    CQuenzEV* list = HasTagDocument() ? FirstEditWindow(*tagDocument_.lock()) : ActiveEditWindow();
    if (list == nullptr || !list->ParseTagLine()) return Beep();
    if (command != Cmd::CurrentTag &&
        !StepToNextLine(*list, command == Cmd::NextTag ? 1 : -1, tagListMayWrap_)) {
        return Beep();
    }
    const std::optional<TagTarget> target = list->ParseTagLine();
    if (!target) return Beep();

    tagDocument_ = list->Doc().weak_from_this();
    const Document* document = App().OpenDocumentFile(target->path);
    CQuenzEV* window = document != nullptr ? FirstEditWindow(*document) : nullptr;
    if (window == nullptr) return Beep();
    const int row = window->Rows().RowOfTextLine(target->line);
    window->MarkTagLine(row);
    window->ClearSelection();
    window->ShowPosition(row);
}

void CMainFrame::OnTagWindow() {
    g_operationRecorder.RecordFrameCommand(Cmd::TagWindow);
    HasTagDocument() ? tagDocument_.lock()->Views().front()->Activate() : Beep();
}
