#include "shell/model/key_stroke.h"

#include "base/ascii.h"

namespace {

bool IsCharacterKey(KeyCode key) {
    return IsAsciiUpper(static_cast<char>(key)) || IsAsciiDigit(static_cast<char>(key));
}

bool IsFunctionKey(KeyCode key) {
    return key >= FunctionKey(2) && key <= FunctionKey(12);
}

bool Has(KeyStroke stroke, KeyModifiers modifier) {
    return stroke.modifiers == modifier || stroke.modifiers == KeyModifiers::CtrlShift;
}

}  // namespace

std::string GetKeyName(KeyCode key) {
    if (IsCharacterKey(key)) return {static_cast<char>(key)};
    if (IsFunctionKey(key)) return 'F' + std::to_string(key - FunctionKey(0));
    if (key == kKeyInsert) return "Insert";
    return key == kKeyDelete ? "Delete" : "?";
}

std::string GetKeyText(KeyStroke stroke) {
    return std::string(Has(stroke, KeyModifiers::Ctrl) ? "Ctrl+" : "") +
           (Has(stroke, KeyModifiers::Shift) ? "Shift+" : "") + GetKeyName(stroke.key);
}

bool CanBeAssigned(KeyStroke stroke) {
    if (IsCharacterKey(stroke.key)) return Has(stroke, KeyModifiers::Ctrl);
    if (stroke.key == kKeyInsert || stroke.key == kKeyDelete) {
        return stroke.modifiers != KeyModifiers::None;
    }
    return IsFunctionKey(stroke.key);
}
