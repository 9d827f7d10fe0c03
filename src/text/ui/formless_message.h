// What a save says when the chosen code has no form for a character of the text.
#pragma once

#include <QString>
#include <string_view>

#include "base/file_format.h"
#include "base/language.h"
#include "text/model/code_conversion.h"

// Fills `message`: "%1" the code, "%2" the character as the window shows it, "%3" its bytes in
// hexadecimal and, where `message` has it, "%4" its line.
QString FormlessMessage(const Message& message, const FormlessCharacter& character, TextCode code);
// Shows `Str::NoFormInCode` for the first character of `text` that `code` has no form for.
void ShowFormlessMessage(std::string_view text, TextCode code);
