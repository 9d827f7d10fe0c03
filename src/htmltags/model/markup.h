// Writing tags. Attribute values go in as they were typed: nothing is escaped.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "base/color.h"

// What a tag command puts in front of the selection and behind it. Either may be empty.
struct TagPair {
    std::string open;
    std::string close;

    bool IsEmpty() const { return open.empty() && close.empty(); }
    bool operator==(const TagPair&) const = default;
};

// The sides of a tag that get a CR LF.
enum class Breaks { None, After, Around };

std::string MakeStartTag(std::string_view name, Breaks breaks = Breaks::None);
std::string MakeEndTag(std::string_view name, Breaks breaks = Breaks::None);

// A start tag that takes attributes, in the order of the calls.
class Tag {
public:
    explicit Tag(std::string_view name) : name_(name) {}

    // NAME="value"
    Tag& Quoted(std::string_view attribute, std::string_view value);
    // NAME="value" with the value that `choice` counts to from 1; nothing for 0.
    Tag& Choice(std::string_view attribute, std::initializer_list<std::string_view> values,
                int choice);
    // NAME=12, or with a unit NAME=12%
    Tag& Number(std::string_view attribute, int value, std::string_view unit = {});
    // NAME="#RRGGBB"
    Tag& Color(std::string_view attribute, ColorRef color);
    // NAME
    Tag& Flag(std::string_view attribute);

    std::string Start(Breaks breaks = Breaks::None) const;
    // With the end tag, and without one.
    TagPair Pair(Breaks breaks = Breaks::None) const;
    TagPair Alone(Breaks breaks = Breaks::None) const;

private:
    std::string name_;
    std::string attributes_;
};
