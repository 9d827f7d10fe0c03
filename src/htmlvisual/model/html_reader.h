// Turns an HTML file into formatted text. It understands HTML, HEAD, TITLE, BODY, B, I, FONT, SUP,
// SUB, A and BR; every other tag, comment and entity stays in the text as it stands.
#pragma once

#include <string>

#include "htmlvisual/model/attributed_text.h"
#include "htmlvisual/model/font_table.h"
#include "htmlvisual/model/page_attributes.h"

struct HtmlBody {
    CHtwTextBuffer text;
    // Text was dropped for want of a BODY tag, a link for want of a slot, or a title too long to
    // keep, so writing the page over its file would lose them.
    bool incomplete = false;
};

// `source` is Shift JIS with CR LF line ends. Fills `page`, and adds the fonts that it meets.
HtmlBody ReadHtml(std::string source, CHtwPageAttributes& page, HtwFontTable& fonts);
