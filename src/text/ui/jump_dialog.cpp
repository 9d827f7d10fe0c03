/*
 * Builds one dialog for both kinds of jump; the mode chooses the label, the hint and the parser.
 */
#include "text/ui/jump_dialog.h"

#include "platform/messages.h"
#include "platform/qt_text.h"
#include "res/strings_document.h"
#include "text/model/jump_target.h"

namespace {

constexpr int kMaxTextBytes = 20;

}  // namespace

CJumpDialog::CJumpDialog(Mode mode, std::string& text) : Dialog(Tr("Jump", "ジャンプ")) {
    const bool byLine = mode == Mode::Line;
    Form form = Fields();
    QLineEdit* edit =
        form.Text(Tr(byLine ? Str::JumpLineLabel : Str::JumpOffsetLabel), text, kMaxTextBytes);
    edit->selectAll();
    if (!byLine) {
        form.Note(Tr("Type \"0x...\" for a hexadecimal number",
                     "16 進数は \"0x...\" と入力してください"));
    }

    // Text that the parser cannot read is refused and leaves `target_` alone. The parser is
    // captured by value, since the rule is used after the constructor has ended.
    form.Rule([this, edit, parse = byLine ? ParseJumpLine : ParseJumpOffset] {
        const std::optional<int> target = parse(ToBytes(edit->text()));
        if (!target) {
            Beep();
            return RefuseField(edit);
        }
        target_ = *target;
        return true;
    });
}
