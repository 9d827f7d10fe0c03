// The clipboard, Undo, formatting, block tags and searching.
#include "htmltags/ui/character_dialog.h"
#include "htmltags/ui/link_dialog.h"
#include "htmlvisual/ui/edit_window.h"
#include "platform/clipboard.h"
#include "platform/messages.h"
#include "res/strings_htmlvisual.h"

namespace {

constexpr const char* kFragmentType = "application/x-varno-html-fragment";

// Offers the plain bytes for any program and, beside them, the written fragment, which PasteInto
// prefers.
void PutOnClipboard(const HtwFragment& fragment) {
    SetClipboardBytes(fragment.text.Bytes(),
                      {{kFragmentType, QByteArray::fromStdString(WriteFragment(fragment))}},
                      CodePage::ShiftJis932);
}

// Tries the editor's own fragment first and falls back to plain text when there is none or it
// cannot be read.
HtwResult PasteInto(HtwEditor& editor) {
    if (const std::optional<QByteArray> own = ClipboardExtra(kFragmentType)) {
        if (const auto fragment = ReadFragment(own->toStdString()))
            return editor.InsertFragment(*fragment);
    }
    const std::optional<std::string> bytes = ClipboardBytes(CodePage::ShiftJis932);
    // c_str() ends the text at its first NUL byte. Without text the result is empty and the page
    // stays as it is.
    const std::string upToNul = bytes ? bytes->c_str() : "";
    return upToNul.empty() ? HtwResult{} : editor.InsertText(upToNul);
}

}  // namespace

CommandMap<CHtwEV>& CHtwEV::Commands() {
    static CommandMap<CHtwEV> commands;
    return commands;
}

void CHtwEV::BindCommands() {
    CommandMap<CHtwEV>& commands = Commands();
    // The third argument of Bind is the condition for a command; those bound without one have
    // none.
    const auto hasSelection = [](CHtwEV& window) { return window.Cursor().HasSelection(); };
    commands.Bind(Cmd::Copy, &CHtwEV::OnEditCopy, hasSelection);
    commands.Bind(Cmd::Cut, &CHtwEV::OnEditCut, hasSelection);
    commands.Bind(Cmd::Paste, &CHtwEV::OnEditPaste, [](CHtwEV&) { return ClipboardHasText(); });
    commands.Bind(Cmd::Undo, &CHtwEV::OnEditUndo,
                  [](CHtwEV& window) { return window.editor_.CanUndo(); });
    commands.Bind(Cmd::HtmlCharacter, &CHtwEV::OnHtmlCharacter);
    commands.Bind(Cmd::HtmlLink, &CHtwEV::OnHtmlLink);
    for (const BlockTag& tag : g_blockTagTable) {
        // The handler keeps a reference to the table's entry, so the table must live as long as
        // the commands.
        commands.Bind(tag.command, [&tag](CHtwEV& window) {
            window.Edit([&] { return InsertBlockTag(window.editor_, tag); });
        });
    }
    for (const Cmd id : {Cmd::FileSave, Cmd::FileSaveAs, Cmd::FileClose}) {
        commands.Bind(id, [id](CHtwEV& window) {
            // The file commands are caught here only to drop Undo first; the document then does
            // the work.
            window.editor_.ClearUndo();
            window.document_.RunOwnCommand(id);
        });
    }
}

// A read-only document stops the edit before it runs. The window is brought up to date before
// Report, so a message box appears over the page as it now is.
void CHtwEV::Edit(const std::function<HtwResult()>& edit) {
    if (document_.IsReadOnlyBeep()) return;
    const HtwResult result = edit();
    ShowCursor();
    Report(result);
}

// A message takes the place of the beep. Layout warnings come last, and also after an edit that
// succeeded.
void CHtwEV::Report(const HtwResult& result) {
    if (result.message) {
        ShowMessage(*result.message);
    } else if (result.refused) {
        Beep();
    }
    document_.ShowWarnings();
}

void CHtwEV::OnDelete() {
    Edit([this] {
        editor_.DeleteSelectionOrChar();
        return HtwResult{};
    });
}

void CHtwEV::OnEditCopy() {
    PutOnClipboard(editor_.Copy());
}

void CHtwEV::OnEditCut() {
    // Asked before copying, so that a refused cut leaves the clipboard alone.
    if (document_.IsReadOnlyBeep()) return;
    OnEditCopy();
    OnDelete();
}

void CHtwEV::OnEditPaste() {
    // Afterwards Undo can reach back no further than this paste.
    editor_.ClearUndo();
    Edit([this] { return PasteInto(editor_); });
}

void CHtwEV::OnEditUndo() {
    Edit([this] { return editor_.Undo(); });
}

void CHtwEV::OnHtmlCharacter() {
    editor_.ClearUndo();
    Edit([this] {
        // The dialog works on a copy, so cancelling it gives an empty result and changes nothing.
        CharacterValues values = editor_.GetCharFormat();
        return CCharacterDlg(values).Run() ? editor_.SetCharFormat(values) : HtwResult{};
    });
}

void CHtwEV::OnHtmlLink() {
    Edit([this] {
        const std::string linkedText(editor_.SelectedBytes());
        // Checked before the dialog opens, so the user does not fill it in for nothing.
        if (linkedText.size() > kMaxLinkedText) return HtwResult::Refusal(Str::SelectionTooLong);
        std::string target = editor_.GetLinkTarget();
        return CLinkDlg(target, linkedText, FieldBytes::ShiftJisText).Run()
                   ? editor_.SetLinkTarget(target)
                   : HtwResult{};
    });
}

void CHtwEV::OnFindNext(const SearchRequest& request) {
    if (!FindText(editor_, request)) return Beep();
    ShowSelection();
}

// Does not go through Edit, because the result is shown with ShowSelection, which brings a distant
// match to the middle of the window.
void CHtwEV::OnReplace(const SearchRequest& request) {
    if (document_.IsReadOnlyBeep()) return;
    const bool all = request.action == SearchAction::ReplaceAll;
    const HtwReplaced replaced = all ? ReplaceAll(editor_, request) : ReplaceOne(editor_, request);
    // Text that the replacement handed back as cut goes to the clipboard, in the same two forms as
    // a copy.
    if (replaced.cut) PutOnClipboard(*replaced.cut);
    ShowSelection();
    Report(replaced.result);
}
