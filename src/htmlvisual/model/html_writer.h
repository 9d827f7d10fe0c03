// Turns formatted text into an HTML file. Nothing is escaped, so what the reader kept as text goes
// back as it came.
#pragma once

#include <string>

#include "htmlvisual/model/attributed_text.h"
#include "htmlvisual/model/font_table.h"
#include "htmlvisual/model/page_attributes.h"

std::string WriteHtml(const CHtwTextBuffer& text, const CHtwPageAttributes& page,
                      const HtwFontTable& fonts);
