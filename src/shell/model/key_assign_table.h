// Which key runs which command or operation file, and the key file that keeps it.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/command_ids.h"
#include "base/language.h"
#include "shell/model/assignable_commands.h"
#include "shell/model/key_stroke.h"

enum class KeyKind : int { MenuCommand = 1, Operation = 2, OtherCommand = 3 };

// What a key runs.
struct KeyTarget {
    static KeyTarget MenuCommand(Cmd id) { return {KeyKind::MenuCommand, id}; }
    static KeyTarget OtherCommand(Cmd id) { return {KeyKind::OtherCommand, id}; }
    static KeyTarget Operation(const std::string& name) {
        return {KeyKind::Operation, Cmd::None, name};
    }

    // Names of operation files match in any case.
    bool Matches(const KeyTarget& other) const;

    KeyKind kind = KeyKind::MenuCommand;
    Cmd id = Cmd::None;  // a stored id may be any number
    std::string name;
};

struct KeyAssignEntry {
    KeyStroke stroke;
    KeyTarget target;
};

// A value: a copy is a snapshot. Whatever can fail returns its message.
class CKeyAssignTable {
public:
    static constexpr std::size_t kMaxEntries = 80;

    // Holds the built-in assignments.
    CKeyAssignTable();

    // Null when the key is not assigned.
    const KeyTarget* FindTarget(KeyStroke stroke) const;
    // In the order in which they were added.
    std::vector<KeyStroke> KeysOf(const KeyTarget& target) const;
    // The key that the command's menu item shows.
    std::optional<KeyStroke> GetPreferredKey(Cmd id) const;

    [[nodiscard]] std::optional<Message> Add(KeyStroke stroke, const KeyTarget& target);
    void Delete(KeyStroke stroke, const KeyTarget& target);

    // Both save the key file when they have removed a key.
    [[nodiscard]] std::optional<Message> DeleteOperationKeys(const std::string& name);
    [[nodiscard]] std::optional<Message> PurgeMissingOperations(
        const std::function<bool(const std::string& name)>& fileExists);

    // From and to `g_keyFilePath`. A file that is missing, unreadable or invalid leaves the table
    // as it is; only an invalid one is reported.
    [[nodiscard]] std::optional<Message> Load();
    [[nodiscard]] std::optional<Message> Save() const;

    // Every command and operation file with its keys, as document text.
    std::string FormatListing(std::span<const std::string> operationNames) const;

private:
    std::string ListingLine(std::string_view name, const KeyTarget& target) const;

    std::vector<KeyAssignEntry> entries_;
};

extern CKeyAssignTable g_keyAssignTable;
