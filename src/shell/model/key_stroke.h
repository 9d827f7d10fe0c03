// The keys that can be assigned, with Ctrl and Shift.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// As the key file stores it: a capital letter or a digit is its own code.
using KeyCode = std::uint8_t;

inline constexpr KeyCode kKeyInsert = 0x2D;
inline constexpr KeyCode kKeyDelete = 0x2E;

// `number` is that of F2..F12.
constexpr KeyCode FunctionKey(int number) {
    return static_cast<KeyCode>(0x6F + number);
}

// The codes in the order of every list of keys: A..Z, 0..9, F2..F12, Insert, Delete.
inline constexpr std::string_view g_keyCodeList =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789qrstuvwxyz{-.";

// Of a command's keys, a menu shows the one whose modifiers come first here.
enum class KeyModifiers : std::uint8_t { None = 0, Ctrl = 1, Shift = 2, CtrlShift = 3 };

constexpr KeyModifiers ModifiersOf(bool ctrl, bool shift) {
    return static_cast<KeyModifiers>((ctrl ? 1 : 0) | (shift ? 2 : 0));
}

struct KeyStroke {
    KeyCode key = 0;  // a stored code may be any number
    KeyModifiers modifiers = KeyModifiers::None;

    bool operator==(const KeyStroke&) const = default;
};

// "A", "F2", "Insert"; "?" for a code that is not in the list.
std::string GetKeyName(KeyCode key);
// "Ctrl+Shift+F5".
std::string GetKeyText(KeyStroke stroke);

// A key that types a character needs Ctrl; Insert and Delete need Ctrl or Shift.
bool CanBeAssigned(KeyStroke stroke);
