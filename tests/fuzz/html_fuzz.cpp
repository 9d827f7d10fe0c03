#include "base/code_page.h"
#include "fuzz.h"
#include "htmlvisual/model/html_reader.h"
#include "htmlvisual/model/html_writer.h"

void Fuzz(std::string_view input) {
    g_isShiftJisFont = true;
    CHtwPageAttributes page;
    HtwFontTable fonts;
    const HtmlBody body = ReadHtml(std::string(input.substr(0, kMaxVisualFileSize)), page, fonts);
    WriteHtml(body.text, page, fonts);
}
