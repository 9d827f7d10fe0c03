// The hex view's commands.
#include <algorithm>

#include "platform/clipboard.h"
#include "platform/messages.h"
#include "platform/qt_text.h"
#include "shell/ui/find_box.h"
#include "shell/ui/main_frame.h"
#include "text/model/find_context.h"
#include "text/model/hex_search.h"
#include "text/ui/hex_view.h"
#include "text/ui/jump_dialog.h"

namespace {

// Beside the clipboard's text, which lacks the NULs.
constexpr const char* kExactCopyType = "application/x-varno-binary";

// Outlives the dialog, so the next jump from a hex view opens with the text last accepted.
std::string g_hexJumpText = "0x0000";

// The Find command opens no search dialog here; it only explains the find box, whose text
// FindFromBox reads.
void ShowFindInfo(CQuenzBV& /*view*/) {
    ShowCaptionedMessage(Tr("Find", "検索"), Tr("Use \"Find Box\" in the toobar.\n\n"
                                                "(1)Type binary patern(e.g. 01000d0a) when the \n"
                                                "cursor is in the left part (binary part).\n"
                                                "(2)Type string when the cursor is in the right\n"
                                                " part (string part).",
                                                "ツールバーの「検索ボックス」を使ってください。\n\n"
                                                "(1)カーソルが左側(バイナリ部)にあるときは、\n"
                                                "バイナリパターン(例 01000d0a)を入力します。\n"
                                                "(2)カーソルが右側(文字列部)にあるときは、\n"
                                                "文字列を入力します。"));
}

}  // namespace

// The map is built on the first call and shared by the hex views, so it is ready for BindCommands
// whatever the order of static initialisation.
CommandMap<CQuenzBV>& CQuenzBV::Commands() {
    static CommandMap<CQuenzBV> commands;
    return commands;
}

// The third argument, where there is one, tells whether the command can run at the moment.
void CQuenzBV::BindCommands() {
    CommandMap<CQuenzBV>& commands = Commands();
    commands.Bind(Cmd::Undo, &CQuenzBV::OnEditUndo,
                  [](CQuenzBV& self) { return self.document_.Model().CanUndo(); });
    commands.Bind(Cmd::Redo, &CQuenzBV::OnEditRedo,
                  [](CQuenzBV& self) { return self.document_.Model().CanRedo(); });
    commands.Bind(Cmd::Copy, &CQuenzBV::OnEditCopy, &CQuenzBV::HasSelection);
    commands.Bind(Cmd::Cut, &CQuenzBV::OnEditCut, &CQuenzBV::HasSelection);
    commands.Bind(Cmd::Paste, &CQuenzBV::OnEditPaste, [](CQuenzBV&) { return ClipboardHasText(); });
    commands.Bind(Cmd::SelectAll, &CQuenzBV::OnEditSelectAll);
    commands.Bind(Cmd::Jump, &CQuenzBV::OnJump);
    commands.Bind(Cmd::Find, ShowFindInfo);
    commands.Bind(Cmd::FindNext, [](CQuenzBV& self) { self.FindFromBox(SearchDirection::Down); });
    commands.Bind(Cmd::FindPrevious, [](CQuenzBV& self) { self.FindFromBox(SearchDirection::Up); });
    commands.Bind(Cmd::FindBoxFindNext, [](CQuenzBV& self) {
        // First, so that a refused pattern can take the focus back.
        self.setFocus();
        self.FindFromBox(SearchDirection::Down);
    });
}

void CQuenzBV::OnEditUndo() {
    if (document_.IsReadOnlyBeep()) return;
    // Without a position there was nothing to go to, and the caret stays.
    if (const auto pos = document_.Undo()) GoTo(*pos);
}

void CQuenzBV::OnEditRedo() {
    if (document_.IsReadOnlyBeep()) return;
    if (const auto pos = document_.Redo()) GoTo(*pos);
}

void CQuenzBV::OnEditCopy() {
    std::string bytes = Text().CopyOut(caret_.Selection());
    // Has to be taken before the NULs are erased. Bytes 41 00 42 go out as the text "AB" and,
    // beside it, as all three bytes.
    const QByteArray exact = QByteArray::fromStdString(bytes);
    std::erase(bytes, '\0');
    SetClipboardBytes(bytes, {{kExactCopyType, exact}});
}

void CQuenzBV::OnEditCut() {
    // Checked before the copy, so that a cut refused by a read-only document leaves the clipboard
    // as it was.
    if (document_.IsReadOnlyBeep()) return;
    OnEditCopy();
    Apply(caret_.PlanDelete());
}

// Does nothing while the find box has the focus, so the document is not changed from there. The
// exact bytes are preferred, which brings back the NULs of a copy made in a hex view; other text
// is the fallback, and empty content makes no edit.
void CQuenzBV::OnEditPaste() {
    if (MainFrame().FindBox().hasFocus()) return;
    const std::optional<QByteArray> exact = ClipboardExtra(kExactCopyType);
    std::string bytes = exact ? exact->toStdString() : ClipboardBytes().value_or("");
    if (!bytes.empty()) Apply(caret_.PlanPaste(std::move(bytes)));
}

void CQuenzBV::OnEditSelectAll() {
    caret_.Select({0, Text().Length()});
    // Refresh and not ShowCaretCell, so that selecting everything does not scroll the window.
    Refresh();
}

void CQuenzBV::OnJump() {
    CJumpDialog dialog(CJumpDialog::Mode::Offset, g_hexJumpText);
    if (!dialog.Run()) return;
    const int length = Text().Length();
    // A negative target means the end, and one too large is brought back to it: in 100 bytes, -1
    // and 500 both give 100.
    const Offset pos = dialog.Target() < 0 ? length : std::min(dialog.Target(), length);
    if (!IsRowVisible(HexLineOf(pos))) ScrollToRow(HexLineOf(pos) - VisibleRows() / 2 + 1);
    GoTo(pos);
}

// The caret's part decides how the box is read: as hexadecimal digits, where 01000d0a stands for
// four bytes, or as the characters themselves. The text joins the search history once it is
// readable as a pattern, even if nothing is then found.
void CQuenzBV::FindFromBox(SearchDirection direction) {
    const std::string text = MainFrame().FindBox().Text();
    if (text.empty() || text.size() > kMaxFindLength) return Beep();
    const std::optional<std::string> pattern =
        caret_.Part() == HexPart::Digits ? ParseHexPattern(text) : text;
    if (!pattern) {
        MainFrame().FindBox().TakeFocus();
        return Beep();
    }
    g_findContext.AddFindString(text);
    MainFrame().FillFindBoxHistory();

    // Starts from the selection if there is one, so that a repeated search goes on from the last
    // match.
    const auto hit = FindBytes(Text().View(), *pattern, caret_.SelectionOrCaret(), direction);
    if (!hit) return Beep();
    if (!IsRowVisible(HexLineOf(hit->begin))) ScrollToRow(HexLineOf(hit->begin));
    caret_.Select({hit->end, hit->begin});
    // Comes after Select and leaves the selection standing, so the match stays marked with the
    // caret on its first byte.
    caret_.MoveTo(hit->begin);
    ShowCaretCell();
}
