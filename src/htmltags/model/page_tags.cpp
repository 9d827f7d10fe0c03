#include "htmltags/model/page_tags.h"

#include <utility>

std::string BuildBodyTag(const PageValues& page) {
    Tag body("BODY");
    if (!page.backgroundImage.empty()) body.Quoted("BACKGROUND", page.backgroundImage);
    const std::pair<const char*, BodyColor> colors[] = {{"BGCOLOR", page.background},
                                                        {"TEXT", page.text},
                                                        {"LINK", page.link},
                                                        {"VLINK", page.readLink},
                                                        {"ALINK", page.selectingLink}};
    for (const auto& [attribute, value] : colors) {
        if (value.applied) body.Color(attribute, value.color);
    }
    return body.Start(Breaks::After);
}

TagPair CPageTagBuilder::BuildTags() const {
    return {
        "<HTML>\r\n<HEAD>\r\n<TITLE>" + page.title + "</TITLE>\r\n</HEAD>\r\n" + BuildBodyTag(page),
        "\r\n</BODY>\r\n</HTML>\r\n"};
}
