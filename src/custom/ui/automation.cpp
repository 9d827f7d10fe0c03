/*
 * Carries out calls that other programs make over D-Bus on the active text window. A call that
 * edits first passes a gate: Admit, or FreeWindow and SendToWindow which use it, answers a busy
 * program with an error, while methods with a result test IsProgramBusy, some through FreeView,
 * and return false. After that the work goes to the window, to its document, or to a command sent
 * as a menu would send it. The queries pass no gate, and give 0 where they need a window and there
 * is none.
 */
#include "custom/ui/automation.h"

#include <QApplication>

#include "base/files.h"
#include "base/paths.h"
#include "platform/input_block.h"
#include "platform/qt_text.h"
#include "shell/model/cabinet.h"
#include "shell/model/settings.h"
#include "shell/ui/application.h"
#include "shell/ui/main_frame.h"
#include "text/model/range_conversions.h"
#include "text/ui/edit_window.h"
#include "text/ui/view.h"

namespace {

// The caller's number is the index here, so the order is part of the interface: 4 gives KeyRight,
// whatever the value of that kind.
constexpr OperationKind kCaretKeys[] = {
    OperationKind::KeyHome,     OperationKind::KeyEnd,   OperationKind::KeyPageUp,
    OperationKind::KeyPageDown, OperationKind::KeyRight, OperationKind::KeyLeft,
    OperationKind::KeyDown,     OperationKind::KeyUp,
};
// These are callers' numbers and not operation kinds, although KeyHome and KeyEnd have the same
// values, 16 and 17.
constexpr int kToTextStart = 16;
constexpr int kToTextEnd = 17;

// The active view, when a call may change it.
CQuenzView* FreeView() {
    // Sends no error reply, so it suits methods that can answer false. Null means either a busy
    // program or no active view.
    return IsProgramBusy() ? nullptr : ActiveTextView();
}

// Empty when the caret stands beyond the text of its row and its line end.
TextRange RangeAtCaret(const CQuenzEV& window) {
    const CellPosition at = window.CaretPosition();
    // At the end of the text there is no character to take, so that position also gives the empty
    // range.
    if (at.beyond != 0 || at.pos < 0 || at.pos >= window.Text().Length()) return {};
    return {at.pos, window.Rows().NextChar(at.pos)};
}

// One byte or a pair; a line end counts as its CR.
std::string CharAtCaret() {
    const CQuenzEV* window = ActiveEditWindow();
    const std::string bytes =
        window != nullptr ? window->Text().CopyOut(RangeAtCaret(*window)) : "";
    // Cutting the line end to one byte keeps two bytes as the sign of a pair, on which GetChar and
    // GetCharType rely.
    return bytes == kCrLf ? "\r" : bytes;
}

}  // namespace

bool IsProgramBusy() {
    // Dialogs and menus run event loops of their own, in which a D-Bus call can still arrive. The
    // Qt tests catch those that no command or playback accounts for.
    return IsCommandRunning() || g_operationRecorder.IsPlaying() || InputBlock::IsAnyActive() ||
           QApplication::activeModalWidget() != nullptr ||
           QApplication::activePopupWidget() != nullptr;
}

bool CAutoInt::Admit() {
    if (!IsProgramBusy()) return true;
    // An error reply needs a D-Bus message to answer. A direct call from within the program has
    // none, and just gets false.
    if (calledFromDBus()) sendErrorReply("VARNO.AUTOINT.Busy", "The editor is busy");
    return false;
}

CQuenzEV* CAutoInt::FreeWindow() {
    return Admit() ? ActiveEditWindow() : nullptr;
}

void CAutoInt::SendToWindow(Cmd id) {
    if (Admit() && ActiveTextView() != nullptr) SendCommand(id);
}

void CAutoInt::MoveCaret(int how) {
    CQuenzEV* window = FreeWindow();
    if (window == nullptr) return;
    // These two must be tested before the table, which ends at 7; there, 16 would count as out of
    // range and act as Home.
    if (how == kToTextStart || how == kToTextEnd) {
        return window->MoveCaretTo(how == kToTextStart ? 0 : window->Text().Length());
    }
    window->PressKey(kCaretKeys[how >= 0 && how < std::ssize(kCaretKeys) ? how : 0]);
}

bool CAutoInt::IsInsertMode() {
    return !g_overwriteMode;
}

void CAutoInt::SetInsertMode(bool insert) {
    if (!Admit()) return;
    g_overwriteMode = !insert;
    ShowCaret();
}

bool CAutoInt::IsTabToSpaceMode() {
    return g_cabinet.live.form.spacesForTab != 0;
}

void CAutoInt::SetTabToSpaceMode(bool spaces) {
    if (Admit()) g_cabinet.live.form.spacesForTab = spaces;
}

int CAutoInt::GetColumnPos() {
    const CQuenzEV* window = ActiveEditWindow();
    return window != nullptr ? window->Caret().column : 0;
}

int CAutoInt::GetColumnBasePos() {
    const CQuenzEV* window = ActiveEditWindow();
    return window != nullptr ? window->DesiredColumn() : 0;
}

int CAutoInt::GetLinePos() {
    const CQuenzEV* window = ActiveEditWindow();
    return window != nullptr ? window->Caret().row : 0;
}

int CAutoInt::GetTabColumnCount() {
    return g_cabinet.live.form.tabWidth;
}

int CAutoInt::GetChar() {
    const std::string bytes = CharAtCaret();
    // A tab gives 0, just as no character does. GetCharType tells them apart, with 1 for the tab
    // and 0 for none.
    if (bytes.empty() || bytes == "\t") return 0;
    const int second = bytes.size() == 2 ? static_cast<unsigned char>(bytes[1]) : 0;
    // The bytes 0x82 0xA0 give 130 * 65536 + 160 = 8519840, and a lone "A" gives 65 * 65536 =
    // 4259840. Without the casts to unsigned char, a byte from 0x80 up could count as negative.
    return static_cast<unsigned char>(bytes[0]) << 16 | second;
}

void CAutoInt::HideCaret() {
    if (CQuenzEV* window = ActiveEditWindow()) window->HideCaret();
}

void CAutoInt::Undo() {
    SendToWindow(Cmd::Undo);
}

void CAutoInt::Redo() {
    SendToWindow(Cmd::Redo);
}

void CAutoInt::SetCaretPos(int column, int row) {
    if (CQuenzEV* window = FreeWindow()) window->SetCaret({column, row});
}

void CAutoInt::ReplaceTabWithSpace() {
    CQuenzEV* window = FreeWindow();
    // The read-only test comes last, so it runs only when there is a tab to replace.
    if (window == nullptr || CharAtCaret() != "\t" || window->Doc().IsReadOnlyBeep()) return;
    // The range is taken before the edit, because its start serves afterwards to put the caret
    // where the tab began.
    const TextRange tab = RangeAtCaret(*window);
    if (window->Doc().Apply(TabsToSpaces(window->Rows(), tab).edits))
        window->MoveCaretTo(tab.begin);
}

void CAutoInt::ShowCaret() {
    if (CQuenzEV* window = ActiveEditWindow()) window->ShowCaret();
}

void CAutoInt::SetThickCaretMode(bool thick) {
    g_thickCaret = thick;
}

bool CAutoInt::IsThickCaretMode() {
    return g_thickCaret;
}

int CAutoInt::GetCharType() {
    return static_cast<int>(CharAtCaret().size());
}

void CAutoInt::InsertString(const QString& text, int length) {
    CQuenzEV* window = FreeWindow();
    if (window == nullptr || length <= 0) return;
    const std::string bytes =
        NormalizeInsertText(ToBytes(text).substr(0, static_cast<std::size_t>(length)));
    if (!bytes.empty()) window->InsertTyped(bytes);
}

bool CAutoInt::SetColumnCount(int columns) {
    if (!kColumnsRange.Contains(columns) || IsProgramBusy()) return false;
    if (const CQuenzView* view = ActiveTextView()) view->Doc().ApplyViewSettings(columns);
    return true;
}

bool CAutoInt::FileNew() {
    return !IsProgramBusy() && App().NewTextDocument() != nullptr;
}

bool CAutoInt::FileOpen(const QString& path) {
    // A trial opening, so that a file that cannot be read returns false before the application is
    // asked for a document. The trial file is closed again by the end of this condition.
    if (IsProgramBusy() || InputFile(ToPath(path)).Error()) return false;
    return App().OpenDocumentFile(ToPath(path)) != nullptr;
}

bool CAutoInt::FileSave() {
    const CQuenzView* view = FreeView();
    return view != nullptr && QueryCommand(Cmd::FileSave).enabled && view->Doc().OnFileSave();
}

bool CAutoInt::FileSaveAs(const QString& path) {
    const CQuenzView* view = FreeView();
    return view != nullptr && view->Doc().DoSave(path.isEmpty() ? "" : FullPath(ToPath(path)));
}

bool CAutoInt::FileClose() {
    const CQuenzView* view = FreeView();
    if (view == nullptr) return false;
    // Closing can destroy the view and the last other owner of the document. This share keeps the
    // document alive for the question below, which is the only way to learn whether it really
    // closed.
    const std::shared_ptr<Document> document = view->Doc().shared_from_this();
    SendCommand(Cmd::FileClose);
    return !document->IsOpen();
}

void CAutoInt::Exit() {
    if (Admit()) MainFrame().close();
}

void CAutoInt::DeleteString() {
    if (CQuenzEV* window = FreeWindow()) window->DeleteChars(0);
}

void CAutoInt::ResetSelection() {
    if (CQuenzEV* window = FreeWindow()) window->ClearSelection();
}

// In these calls a marked line is what the commands call a bookmark, and a marked word is a text
// mark.
void CAutoInt::ToggleMarkedLine() {
    SendToWindow(Cmd::ToggleBookmark);
}

void CAutoInt::NextMarkedLine() {
    SendToWindow(Cmd::NextBookmark);
}

void CAutoInt::PrevMarkedLine() {
    SendToWindow(Cmd::PreviousBookmark);
}

void CAutoInt::ResetAllMarkedLine() {
    SendToWindow(Cmd::ClearAllBookmarks);
}

void CAutoInt::ToggleMarkedWord() {
    SendToWindow(Cmd::ToggleTextMark);
}

void CAutoInt::NextMarkedWord() {
    SendToWindow(Cmd::NextTextMark);
}

void CAutoInt::PrevMarkedWord() {
    SendToWindow(Cmd::PreviousTextMark);
}

void CAutoInt::ResetAllMarkedWord() {
    SendToWindow(Cmd::ClearAllTextMarks);
}

void CAutoInt::PlayOperation(const QString& name) {
    // The playback runs inside this call, so the caller gets its reply after the last record.
    // Calls that arrive meanwhile find the program busy.
    if (Admit()) g_operationRecorder.Play(ToPath(name));
}
