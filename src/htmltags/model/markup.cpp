/*
 * Puts tags together as text. A Tag collects its attributes through calls that return the tag
 * itself and can be chained; Start, Pair and Alone then make the finished text without changing
 * the tag.
 */
#include "htmltags/model/markup.h"

#include <iterator>

#include "text/model/positions.h"

// `Around` puts a CR LF on both sides of the tag, `After` only behind it.
std::string MakeStartTag(std::string_view name, Breaks breaks) {
    std::string text(breaks == Breaks::Around ? kCrLf : "");
    text.append("<").append(name).append(">");
    if (breaks != Breaks::None) text += kCrLf;
    return text;
}

std::string MakeEndTag(std::string_view name, Breaks breaks) {
    // An end tag is a start tag whose name begins with a slash, so both follow the same rule for
    // line breaks.
    return MakeStartTag(std::string("/").append(name), breaks);
}

Tag& Tag::Quoted(std::string_view attribute, std::string_view value) {
    Flag(attribute);
    attributes_.append("=\"").append(value).append("\"");
    return *this;
}

Tag& Tag::Choice(std::string_view attribute, std::initializer_list<std::string_view> values,
                 int choice) {
    // With "auto", "yes" and "no", choice 2 gives "yes". A choice below 1 or beyond the list
    // leaves the tag as it is.
    if (choice < 1 || choice > std::ssize(values)) return *this;
    return Quoted(attribute, values.begin()[choice - 1]);
}

Tag& Tag::Number(std::string_view attribute, int value, std::string_view unit) {
    Flag(attribute);
    attributes_.append("=").append(std::to_string(value)).append(unit);
    return *this;
}

Tag& Tag::Color(std::string_view attribute, ColorRef color) {
    return Quoted(attribute, ColorToHexString(color, HexStyle::Hash));
}

Tag& Tag::Flag(std::string_view attribute) {
    // Each attribute brings its own leading space, so Start can join name and attributes without a
    // separator.
    attributes_.append(" ").append(attribute);
    return *this;
}

std::string Tag::Start(Breaks breaks) const {
    return MakeStartTag(name_ + attributes_, breaks);
}

TagPair Tag::Pair(Breaks breaks) const {
    return {Start(breaks), MakeEndTag(name_, breaks)};
}

TagPair Tag::Alone(Breaks breaks) const {
    return {Start(breaks), {}};
}
