#include "shell/model/profile.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

#include "base/ascii.h"
#include "base/files.h"

Profile g_profile;

namespace {

constexpr std::size_t kMaxProfileSize = 4 << 20;
constexpr std::string_view kBlanks = " \t";

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool IsQuoted(std::string_view value) {
    return value.size() >= 2 && value.front() == value.back() &&
           (value.front() == '"' || value.front() == '\'');
}

// Quotes protect the blanks at a value's ends, and quotes of its own.
std::string StoredForm(std::string_view value) {
    if (value.find_first_of("\r\n") != std::string_view::npos) return {};
    const std::string text(value);
    return IsQuoted(value) || Trimmed(value) != value ? '"' + text + '"' : text;
}

std::optional<std::string_view> SectionName(std::string_view line) {
    line = Trimmed(line);
    if (!line.starts_with('[')) return std::nullopt;
    return Trimmed(line.substr(1, line.find(']') - 1));
}

struct Place {
    std::optional<std::size_t> keyLine;
    std::optional<std::size_t> sectionEnd;  // after the section's last line that is not blank
};

Place Locate(const std::vector<std::string>& lines, std::string_view section,
             std::string_view key) {
    Place place;
    bool inside = false;
    for (std::size_t i = 0; i < lines.size() && !place.keyLine; ++i) {
        const std::string_view line = lines[i];
        if (const auto name = SectionName(line)) inside = EqualsNoCase(*name, section);
        if (!inside || Trimmed(line).empty()) continue;
        place.sectionEnd = i + 1;
        const std::size_t equals = line.find('=');
        if (equals != std::string_view::npos &&
            EqualsNoCase(Trimmed(line.substr(0, equals)), key)) {
            place.keyLine = i;
        }
    }
    return place;
}

}  // namespace

void Profile::Load(const std::string& path) {
    path_ = path;
    lines_.clear();
    changes_.clear();
    ReadLines();
}

std::optional<FileError> Profile::Save() {
    // Writing over a file that could not be read would lose the keys that it holds.
    if (!ReadLines()) return FileError::CannotOpen;
    for (const Change& change : changes_) Apply(change);
    std::string text;
    for (const std::string& line : lines_) text += line + '\n';
    if (const std::optional<FileError> error = ReplaceFile(path_, text)) return error;
    changes_.clear();
    return std::nullopt;
}

bool Profile::ReadLines() {
    const FileContent content = ReadFile(path_, kMaxProfileSize);
    if (content.error.value_or(FileError::NotFound) != FileError::NotFound || !content.whole) {
        return false;
    }
    lines_.clear();
    for (std::string_view rest = content.bytes; !rest.empty();) {
        std::string_view line = rest.substr(0, rest.find('\n'));
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines_.emplace_back(line);
    }
    return true;
}

std::optional<std::string> Profile::GetString(std::string_view section,
                                              std::string_view key) const {
    const Place place = Locate(lines_, section, key);
    if (!place.keyLine) return std::nullopt;
    const std::string_view line = lines_[*place.keyLine];
    const std::string_view value = Trimmed(line.substr(line.find('=') + 1));
    return std::string(IsQuoted(value) ? value.substr(1, value.size() - 2) : value);
}

std::optional<int> Profile::GetInt(std::string_view section, std::string_view key) const {
    return LeadingNumber(GetString(section, key).value_or(""));
}

void Profile::SetString(std::string_view section, std::string_view key, std::string_view value) {
    Enter({std::string(section), std::string(key), StoredForm(value)});
}

void Profile::SetInt(std::string_view section, std::string_view key, int value) {
    SetString(section, key, std::to_string(value));
}

void Profile::RemoveKey(std::string_view section, std::string_view key) {
    Enter({std::string(section), std::string(key), std::nullopt});
}

void Profile::Enter(Change change) {
    Apply(change);
    changes_.push_back(std::move(change));
}

void Profile::Apply(const Change& change) {
    const Place place = Locate(lines_, change.section, change.key);
    const auto at = [this](std::size_t line) { return lines_.begin() + static_cast<long>(line); };
    if (!change.value) {
        if (place.keyLine) lines_.erase(at(*place.keyLine));
        return;
    }
    const std::string line = change.key + '=' + *change.value;
    if (place.keyLine) {
        lines_[*place.keyLine] = line;
    } else if (place.sectionEnd) {
        lines_.insert(at(*place.sectionEnd), line);
    } else {
        if (!lines_.empty()) lines_.emplace_back();
        lines_.push_back('[' + change.section + ']');
        lines_.push_back(line);
    }
}

void Setting::Read(std::string_view section) const {
    std::visit(
        [&]<class Type>(const Value<Type>& value) {
            if constexpr (std::is_same_v<Type, std::string>) {
                *value.variable = g_profile.GetString(section, key_).value_or(value.byDefault);
            } else {
                const std::optional<int> number = g_profile.GetInt(section, key_);
                const bool accepted = number && range_.Contains(*number);
                *value.variable = accepted ? static_cast<Type>(*number) : value.byDefault;
            }
        },
        value_);
}

void Setting::Write(std::string_view section) const {
    if (written_ == Written::No) return;
    std::visit(
        [&]<class Type>(const Value<Type>& value) {
            if constexpr (std::is_same_v<Type, std::string>) {
                g_profile.SetString(section, key_, *value.variable);
            } else {
                g_profile.SetInt(section, key_, static_cast<int>(*value.variable));
            }
        },
        value_);
}

void ReadSettings(std::string_view section, std::span<const Setting> table) {
    for (const Setting& setting : table) setting.Read(section);
}

void WriteSettings(std::string_view section, std::span<const Setting> table) {
    for (const Setting& setting : table) setting.Write(section);
}

std::optional<int> LeadingNumber(std::string_view text) {
    text = Trimmed(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    std::int64_t number = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc() ||
        number < std::numeric_limits<std::int32_t>::min() ||
        number > std::numeric_limits<std::uint32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(number);
}
