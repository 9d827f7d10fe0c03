/*
 * Writes a page as a head with the title, a BODY tag and the text cut into runs of equal format.
 * Each run opens and closes all of its own tags, so no element reaches from one run into the next.
 * Formats are compared as HTML can express them, not by font slot.
 */
#include "htmlvisual/model/html_writer.h"

#include "htmltags/model/character_tags.h"

namespace {

constexpr std::string_view g_htmlBreakTag = "<BR>";

// The attributes that HTML can express. A run ends where any of them changes.
struct RunFormat {
    bool bold = false;
    bool italic = false;
    int size = kDefaultHtmlSize;
    ColorRef color = 0;
    bool superscript = false;
    bool subscript = false;
    int link = 0;

    bool operator==(const RunFormat&) const = default;
};

RunFormat FormatOf(const CharAttributes& attributes, const HtwFontTable& fonts) {
    const LogFont& font = fonts.Font(attributes.font);
    // Any weight but the normal one counts as bold. Two slots whose fonts differ only in what is
    // not read here give equal formats and share a run.
    return {.bold = font.weight != kNormalWeight,
            .italic = font.italic != 0,
            .size = PointsToHtmlSize(font.height),
            .color = attributes.color,
            .superscript = attributes.GetPlacement() == Placement::Superscript,
            .subscript = attributes.GetPlacement() == Placement::Subscript,
            .link = attributes.link};
}

TagPair BuildFormatTags(const RunFormat& format, const CHtwPageAttributes& page) {
    TagPair tags = CCharTagBuilder{.superscript = format.superscript,
                                   .subscript = format.subscript,
                                   .points = HtmlSizeToPoints(format.size),
                                   .bold = format.bold,
                                   .italic = format.italic,
                                   .color = format.color}
                       .BuildTags();
    if (format.link != 0) {
        const TagPair anchor = Tag("A").Quoted("HREF", page.links[format.link]).Pair();
        // The anchor goes innermost: its start tag comes last and its end tag first, so a bold
        // link is written as B, A, text, end of A, end of B.
        tags.open += anchor.open;
        tags.close.insert(0, anchor.close);
    }
    return tags;
}

std::string_view UnitAsHtml(const CHtwTextBuffer& text, Offset pos) {
    // The mark is read as a kind of break only on a break. A break from the source goes out as its
    // own bytes.
    const bool isTag =
        text.IsBreak(pos) && BreakKind{text.AttributesAt(pos).mark} == BreakKind::Tag;
    return isTag ? g_htmlBreakTag : text.Bytes({pos, text.NextCharPos(pos)});
}

}  // namespace

std::string WriteHtml(const CHtwTextBuffer& text, const CHtwPageAttributes& page,
                      const HtwFontTable& fonts) {
    std::string html = "<HTML><HEAD><TITLE>" + page.values.title + "</TITLE></HEAD>";
    html += BuildBodyTag(page.values);
    for (Offset pos = 0; pos < text.Length();) {
        const RunFormat format = FormatOf(text.AttributesAt(pos), fonts);
        const TagPair tags = BuildFormatTags(format, page);
        html += tags.open;
        // The first unit sets the format and so belongs to the run without a test; each round of
        // the outer loop therefore moves on by at least one unit.
        do {
            html += UnitAsHtml(text, pos);
            pos = text.NextCharPos(pos);
        } while (pos < text.Length() && FormatOf(text.AttributesAt(pos), fonts) == format);
        html += tags.close;
    }
    return html + "</BODY></HTML>";
}
