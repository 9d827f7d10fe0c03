// The attributes of an HTML start tag, and the colours that they name.
#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "base/color.h"

// Views into the source, which must outlive it.
class StartTag {
public:
    // `source` begins at the tag's "<" and may go on behind it.
    explicit StartTag(std::string_view source);

    // Up to and including the ">"; all of the source when there is none.
    std::size_t Length() const { return length_; }
    // The value of the first attribute of that name, in any case. Empty when there is none, and in
    // a tag that is never closed.
    std::string_view GetAttribute(std::string_view name) const;

private:
    std::size_t length_;
    std::vector<std::pair<std::string_view, std::string_view>> attributes_;
};

// One of the sixteen names, or six hexadecimal digits with or without one character before them.
std::optional<ColorRef> ParseHtmlColor(std::string_view value);
