/*
 * Words the message for a character that the chosen code cannot write; when no such character is
 * found, the general text for a failed save is shown instead.
 */
#include "text/ui/formless_message.h"

#include <QByteArray>

#include "platform/messages.h"
#include "platform/qt_text.h"
#include "res/strings.h"
#include "res/strings_document.h"

QString FormlessMessage(const Message& message, const FormlessCharacter& character, TextCode code) {
    const QString text = Tr(message).arg(
        Tr(code == TextCode::Jis ? Str::CodeJis : Str::CodeEuc), FromBytes(character.bytes),
        QString::fromLatin1(
            QByteArray(character.bytes.data(), std::ssize(character.bytes)).toHex(' ').toUpper()));
    // The call above fills three markers at once, so "%4" is left only in messages that give a
    // line.
    return text.contains("%4") ? text.arg(character.line) : text;
}

void ShowFormlessMessage(std::string_view text, TextCode code) {
    const std::optional<FormlessCharacter> formless = FindFormless(text, code);
    ShowMessage(formless ? FormlessMessage(Str::NoFormInCode, *formless, code)
                         : Tr(Str::FailedToSave));
}
