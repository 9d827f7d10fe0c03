// The settings file in the plain profile form, and tables that tie its keys to variables.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/color.h"
#include "base/files.h"
#include "base/range.h"

// Names of sections and keys match in any case. Values are bytes; nothing converts them.
class Profile {
public:
    // A file that cannot be read counts as empty.
    void Load(const std::string& path);
    // Enters what was set since `Load` into the file as it is now, so that every other line stays,
    // also one that the user has changed meanwhile. Nothing when it is written.
    std::optional<FileError> Save();
    const std::string& Path() const { return path_; }

    std::optional<std::string> GetString(std::string_view section, std::string_view key) const;
    // Nothing when the key is missing or its value does not start with a number.
    std::optional<int> GetInt(std::string_view section, std::string_view key) const;

    // A line cannot hold a line end, so such a value is stored as an empty one.
    void SetString(std::string_view section, std::string_view key, std::string_view value);
    void SetInt(std::string_view section, std::string_view key, int value);
    void RemoveKey(std::string_view section, std::string_view key);

private:
    struct Change {
        std::string section;
        std::string key;
        std::optional<std::string> value;  // none: the key is removed
    };

    bool ReadLines();
    void Apply(const Change& change);
    void Enter(Change change);

    std::string path_;
    std::vector<std::string> lines_;
    std::vector<Change> changes_;
};

extern Profile g_profile;

// Whether a key is written back, or only ever holds what the user put there.
enum class Written { Yes, No };

// One row of a table of settings. The key's default is what the variable holds when the row is
// made, so the table is a file-level constant that follows the variables' definitions.
class Setting {
public:
    // A value outside `range` reads as the default.
    Setting(const char* key, int& variable, Range range = kAnyValue, Written written = Written::Yes)
        : key_(key), value_(Value<int>{&variable, variable}), range_(range), written_(written) {}
    Setting(const char* key, ColorRef& variable)
        : key_(key), value_(Value<ColorRef>{&variable, variable}) {}
    Setting(const char* key, std::string& variable, Written written = Written::Yes)
        : key_(key), value_(Value<std::string>{&variable, variable}), written_(written) {}

    void Read(std::string_view section) const;
    void Write(std::string_view section) const;

private:
    template <class Type>
    struct Value {
        Type* variable;
        Type byDefault;
    };

    const char* key_;
    std::variant<Value<int>, Value<ColorRef>, Value<std::string>> value_;
    Range range_ = kAnyValue;
    Written written_ = Written::Yes;
};

// Between the variables and `g_profile`.
void ReadSettings(std::string_view section, std::span<const Setting> table);
void WriteSettings(std::string_view section, std::span<const Setting> table);

// The decimal number that `text` starts with, after blanks and a sign. It takes 32 bits, signed or
// not; a larger one is no number.
std::optional<int> LeadingNumber(std::string_view text);
