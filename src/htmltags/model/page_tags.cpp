/*
 * Builds the text that stands before and after a page's content; the opening part ends with the
 * BODY tag and its line end, so the content starts on a new line.
 */
#include "htmltags/model/page_tags.h"

std::string BuildBodyTag(const PageValues& page) {
    Tag body("BODY");
    if (!page.backgroundImage.empty()) body.Quoted("BACKGROUND", page.backgroundImage);
    for (const auto& [attribute, member] : kBodyColors) {
        if ((page.*member).applied) body.Color(attribute, (page.*member).color);
    }
    return body.Start(Breaks::After);
}

TagPair CPageTagBuilder::BuildTags() const {
    return {
        "<HTML>\r\n<HEAD>\r\n<TITLE>" + page.title + "</TITLE>\r\n</HEAD>\r\n" + BuildBodyTag(page),
        "\r\n</BODY>\r\n</HTML>\r\n"};
}
