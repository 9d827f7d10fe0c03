#include "base/code_page.h"
#include "fuzz.h"
#include "htmlvisual/model/html_reader.h"
#include "htmlvisual/model/html_writer.h"

void Fuzz(std::string_view input) {
    g_isShiftJisFont = true;
    CHtwPageAttributes page;
    HtwFontTable fonts(TableLogFont(TableFace::Gothic, 11), [](const LogFont& font) {
        return HtwFontMetrics{font.height, font.height};
    });
    const HtmlBody body = ReadHtml(std::string(input), page, fonts);
    WriteHtml(body.text, page, fonts);
}
