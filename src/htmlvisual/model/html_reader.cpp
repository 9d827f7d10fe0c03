/*
 * Reads a page in two passes over one sanitized buffer. AttributeReader follows the tags it knows,
 * fills the page's values and fonts, and notes the attributes in force at each unit of text,
 * indexed by byte position. BodyReader then walks the same positions, drops the understood markup
 * and appends the rest with those attributes. The passes decide separately what is a tag, so a
 * change to the matching helpers affects both. ReadHtml joins their reports of what was dropped.
 */
#include "htmlvisual/model/html_reader.h"

#include <charconv>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "base/ascii.h"
#include "base/range.h"
#include "htmltags/model/html_values.h"
#include "htmlvisual/model/start_tag.h"

namespace {

constexpr std::size_t kMaxTitleLength = 80;
// The table knows BODY only with a space after the name, so the form without attributes is matched
// on its own.
constexpr std::string_view kBareBody = "<BODY>";
constexpr std::string_view kNamedAnchor = "<A NAME";

// The order matters: IsInline takes the range from Bold to Anchor, so a new element must go on the
// proper side of it.
enum class Element { Html, Head, Title, Body, Bold, Italic, Font, Sup, Sub, Anchor, Break };

// The open form includes the character after the name. A space there means that the tag is
// understood only when something follows the name; a FONT tag closed at once stays text.
struct KnownTag {
    Element element;
    std::string_view open;
    std::string_view close;
};

constexpr KnownTag kKnownTags[] = {
    {Element::Html, "<HTML>", "</HTML>"},    {Element::Head, "<HEAD>", "</HEAD>"},
    {Element::Title, "<TITLE>", "</TITLE>"}, {Element::Body, "<BODY ", "</BODY>"},
    {Element::Bold, "<B>", "</B>"},          {Element::Italic, "<I>", "</I>"},
    {Element::Font, "<FONT ", "</FONT>"},    {Element::Sup, "<SUP>", "</SUP>"},
    {Element::Sub, "<SUB>", "</SUB>"},       {Element::Anchor, "<A ", "</A>"},
    {Element::Break, "<BR>", "</BR>"},
};

const KnownTag* MatchTag(std::string_view rest, std::string_view KnownTag::*form) {
    if (!rest.starts_with('<')) return nullptr;
    for (const KnownTag& tag : kKnownTags) {
        if (StartsWithNoCase(rest, tag.*form)) return &tag;
    }
    return nullptr;
}

const KnownTag* MatchOpenTag(std::string_view rest) {
    return MatchTag(rest, &KnownTag::open);
}

const KnownTag* MatchCloseTag(std::string_view rest) {
    return MatchTag(rest, &KnownTag::close);
}

// The element that a start tag names, also in a form that is not understood, such as `<B ID=x>` or
// an A tag that goes on in the next line.
const KnownTag* MatchTagName(std::string_view rest) {
    // Another opening bracket before the closing one means that this is no tag. With neither in
    // sight both searches give npos, the comparison is false, and the name is still tested.
    if (!rest.starts_with('<') || rest.find('<', 1) < rest.find('>')) return nullptr;
    const std::string_view start = rest.substr(0, rest.find_first_of(" \t\r\n>"));
    for (const KnownTag& tag : kKnownTags) {
        // Cuts the last character of the open form, the bracket or space, to compare the bare
        // name.
        if (EqualsNoCase(start, tag.open.substr(0, tag.open.size() - 1))) return &tag;
    }
    return nullptr;
}

bool IsInline(Element element) {
    return element >= Element::Bold && element <= Element::Anchor;
}

std::optional<std::size_t> FindTag(std::string_view rest, std::string_view tag) {
    for (std::size_t pos = 0; pos < rest.size(); pos += UnitSize(rest[pos])) {
        if (StartsWithNoCase(rest.substr(pos), tag)) return pos;
    }
    return std::nullopt;
}

// The length of an element with all that it holds; without an end tag, of its start tag alone.
std::size_t ElementLength(std::string_view rest, const KnownTag& tag) {
    const auto close = FindTag(rest, tag.close);
    return close ? *close + tag.close.size() : tag.open.size();
}

// A sign does not make it relative.
int ParseFontSize(std::string_view value) {
    // from_chars accepts a minus but no plus. So "+2" gives 2, while "-1" is out of range and
    // "big" leaves the 0, and both of these end as the default size.
    if (value.starts_with('+')) value.remove_prefix(1);
    int size = 0;
    std::from_chars(value.data(), value.data() + value.size(), size);
    return Range{1, kLargestHtmlSize}.Contains(size) ? size : kDefaultHtmlSize;
}

// The first pass: the page's own values, and the attributes in force at each source character.
class AttributeReader {
public:
    AttributeReader(CHtwPageAttributes& page, HtwFontTable& fonts) : page_(page), fonts_(fonts) {}

    std::vector<CharAttributes> Read(std::string_view source) {
        // One entry per byte of the source, but only the first byte of a unit taken as text is
        // filled. Where the second pass keeps as text what this pass took for a tag, such as a
        // named anchor, it finds default attributes.
        std::vector<CharAttributes> attributes(source.size());
        for (std::size_t pos = 0; pos < source.size();) {
            const std::string_view rest = source.substr(pos);
            if (const KnownTag* closed = MatchCloseTag(rest)) {
                ApplyCloseTag(closed->element);
                pos += closed->close.size();
            } else if (const KnownTag* opened = MatchOpenTag(rest)) {
                pos += ApplyOpenTag(*opened, rest);
            } else {
                attributes[pos] = CurrentAttributes();
                pos += UnitSize(rest.front());
            }
        }
        return attributes;
    }

    // A link found no slot, or a title was too long to keep.
    bool DroppedValues() const { return droppedLinks_ || droppedTitle_; }

private:
    struct FontChoice {
        int size = kDefaultHtmlSize;
        bool bold = false;
        bool italic = false;

        bool operator==(const FontChoice&) const = default;
    };

    // These are switches, not counters: after two nested B tags, the first end tag already turns
    // bold off.
    void SetSwitch(Element element, bool on) {
        if (element == Element::Bold) font_.bold = on;
        if (element == Element::Italic) font_.italic = on;
        if (element == Element::Sup) superscript_ = on;
        if (element == Element::Sub) subscript_ = on;
    }

    void ApplyCloseTag(Element element) {
        SetSwitch(element, false);
        if (element == Element::Anchor) current_.link = 0;
        // No outer FONT is remembered. After a size 2 inside a size 5, the end tag returns to the
        // default size, not to 5.
        if (element == Element::Font) {
            font_.size = kDefaultHtmlSize;
            current_.color = 0;
        }
    }

    // Returns how much of the source it took.
    std::size_t ApplyOpenTag(const KnownTag& known, std::string_view rest) {
        // Comes before the general path because a title takes its content along, so that tags
        // inside it are not applied.
        if (known.element == Element::Title) return ReadTitle(known, rest);
        const StartTag tag(rest);
        SetSwitch(known.element, true);
        if (known.element == Element::Body) ReadBody(tag);
        if (known.element == Element::Font) ReadFont(tag);
        if (known.element == Element::Anchor) ReadAnchor(tag);
        return tag.Length();
    }

    std::size_t ReadTitle(const KnownTag& known, std::string_view rest) {
        const std::string_view content = rest.substr(known.open.size());
        // A title of 80 bytes is kept and one of 81 is dropped whole. Without an end tag nothing
        // is set, and only the start tag is skipped.
        const auto length = FindTag(content, known.close);
        if (length && *length <= kMaxTitleLength) page_.values.title = content.substr(0, *length);
        if (length && *length > kMaxTitleLength) droppedTitle_ = true;
        return ElementLength(rest, known);
    }

    void ReadBody(const StartTag& tag) {
        if (const std::string_view image = tag.GetAttribute("BACKGROUND"); !image.empty()) {
            page_.values.backgroundImage = image;
        }
        for (const auto& [attribute, member] : kBodyColors) {
            if (const auto color = ParseHtmlColor(tag.GetAttribute(attribute))) {
                page_.values.*member = {*color, true};
            }
        }
    }

    void ReadFont(const StartTag& tag) {
        if (const std::string_view size = tag.GetAttribute("SIZE"); !size.empty()) {
            font_.size = ParseFontSize(size);
        }
        if (const auto color = ParseHtmlColor(tag.GetAttribute("COLOR"))) {
            // Colour 0 stands for no colour of its own, which is what the end tag restores, so a
            // black that the page asks for needs a value apart.
            current_.color = *color == kBlack ? kExplicitBlack : *color;
        }
    }

    void ReadAnchor(const StartTag& tag) {
        const std::string_view target = tag.GetAttribute("HREF");
        // An anchor without a target leaves the current link in force.
        if (target.empty()) return;
        // With no slot left the text stays but loses its link, which DroppedValues reports.
        current_.link = page_.AllocLinkSlot(target).value_or(0);
        if (current_.link == 0) droppedLinks_ = true;
    }

    const CharAttributes& CurrentAttributes() {
        // The font is looked up only when a unit needs it, and only after a change. Thus a FONT
        // and a B tag in a row enter one font in the table, not two, and an empty element enters
        // none.
        if (font_ != fontInSlot_) {
            current_.font = fonts_.FindOrAddFont(font_.size, font_.bold, font_.italic);
            fontInSlot_ = font_;
        }
        // Superscript wins when both switches are on.
        current_.vertical = superscript_ ? CharAttributes::kSuperscript
                            : subscript_ ? CharAttributes::kSubscript
                                         : 0;
        return current_;
    }

    CHtwPageAttributes& page_;
    HtwFontTable& fonts_;
    CharAttributes current_;
    FontChoice font_;
    FontChoice fontInSlot_;  // what `current_.font` stands for
    bool superscript_ = false;
    bool subscript_ = false;
    bool droppedLinks_ = false;
    bool droppedTitle_ = false;
};

// The second pass: the text of the body, without the tags that were understood.
class BodyReader {
public:
    HtmlBody Read(std::string_view source, const std::vector<CharAttributes>& attributes) {
        for (std::size_t pos = 0; pos < source.size();) {
            const std::string_view rest = source.substr(pos);
            const auto markup = TakeMarkup(rest);
            pos += markup ? *markup : TakeUnit(rest, attributes[pos]);
        }
        // Text before a BODY tag counts as lost only if no such tag ever comes; inBody_ is never
        // cleared once set.
        return {std::move(text_), droppedText_ && !inBody_};
    }

private:
    // The length of the markup at the start of `rest`; nothing for text. Named anchors are text.
    std::optional<std::size_t> TakeMarkup(std::string_view rest) {
        if (const KnownTag* closed = MatchCloseTag(rest)) {
            // Returning nothing makes the caller take the bracket as text. What is left of the tag
            // no longer starts with one, so it follows unit by unit.
            if (EndsTextTag(closed->element)) return std::nullopt;
            return closed->close.size();
        }
        // Must precede MatchOpenTag, which would take this for a link's start tag and strip it.
        if (StartsWithNoCase(rest, kNamedAnchor)) {
            inNamedAnchor_ = true;
            return std::nullopt;
        }
        if (StartsWithNoCase(rest, kBareBody)) return StartBody(rest);

        const KnownTag* opened = MatchOpenTag(rest);
        if (const KnownTag* named = MatchTagName(rest); named != nullptr && inBody_) {
            // Notes for each start tag whether it stays as text, so that its end tag meets the
            // same fate. With a B tag that has an ID around a plain B tag, the entries are true,
            // false: the first end tag pops false and is dropped, the second pops true and is
            // kept.
            if (IsInline(named->element)) openAsText_[named->element].push_back(opened == nullptr);
        }
        if (opened == nullptr) return std::nullopt;
        switch (opened->element) {
            case Element::Head:
            case Element::Title:
                // Skips the whole head with its content, since the first pass has already read the
                // title from it.
                return ElementLength(rest, *opened);
            case Element::Body:
                return StartBody(rest);
            case Element::Break:
                text_.Append(kCrLf);
                return opened->open.size();
            default:
                return StartTag(rest).Length();
        }
    }

    // A start tag that stayed in the text keeps its end tag, or the saved page would never close
    // it.
    bool EndsTextTag(Element element) {
        std::vector<bool>& open = openAsText_[element];
        const bool asText = !open.empty() && open.back();
        // Each call uses up an entry, so this may be asked only once per end tag. An end tag
        // without a start tag finds the list empty and counts as understood.
        if (!open.empty()) open.pop_back();
        return (element == Element::Anchor && std::exchange(inNamedAnchor_, false)) || asText;
    }

    std::size_t StartBody(std::string_view rest) {
        inBody_ = true;
        const std::size_t length = StartTag(rest).Length();
        // One line end directly after the tag belongs to the markup; kept, it would open the page
        // with an empty line.
        return rest.substr(length).starts_with(kCrLf) ? length + kCrLf.size() : length;
    }

    std::size_t TakeUnit(std::string_view rest, const CharAttributes& attributes) {
        const std::string_view unit = rest.substr(0, UnitSize(rest.front()));
        if (!inBody_) {
            // Blanks and control characters are no loss. The cast matters where char is signed:
            // lead bytes of Shift JIS would be negative and pass for blanks.
            if (static_cast<unsigned char>(unit.front()) > ' ') droppedText_ = true;
        } else if (unit == kCrLf) {
            // Marked as a break of the source, so that WriteHtml gives back a line end and not a
            // BR. It keeps only the link, so a link in otherwise plain text stays one run across
            // lines.
            text_.Append(unit, {.link = attributes.link}, BreakKind::Source);
        } else {
            text_.Append(unit, attributes);
        }
        return unit.size();
    }

    CHtwTextBuffer text_;
    std::map<Element, std::vector<bool>> openAsText_;  // of each open start tag, outermost first
    bool inBody_ = false;
    bool inNamedAnchor_ = false;
    bool droppedText_ = false;
};

}  // namespace

HtmlBody ReadHtml(std::string source, CHtwPageAttributes& page, HtwFontTable& fonts) {
    // Must come before both passes, as the positions in the attribute list hold only for this same
    // buffer.
    SanitizeLoadBuffer(source);
    AttributeReader attributeReader(page, fonts);
    HtmlBody body = BodyReader().Read(source, attributeReader.Read(source));
    // Asked after Read has run, since the flags are set on the way.
    body.incomplete = body.incomplete || attributeReader.DroppedValues();
    return body;
}
