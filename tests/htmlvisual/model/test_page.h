// A visual page in round numbers: a tenth of a millimetre is a pixel, and in the default font a
// letter is 10 pixels wide, a font 20 high and a line 30.
#pragma once

#include <string>
#include <string_view>

#include "htmlvisual/model/editor.h"

inline HtwFontMetrics MeasureTestFont(const LogFont& font) {
    return {.height = 2 * font.height - 2, .maxCharWidth = 2 * font.height - 2};
}

// Ten letters to a line, three lines to a page.
inline constexpr HtwLayoutSettings kSmallPage{.pixelsPerInchX = 254,
                                              .pixelsPerInchY = 254,
                                              .pageWidth = 100,
                                              .pageHeight = 100,
                                              .tabWidth = 40,
                                              .charIntervalUnit = 5,
                                              .lineIntervalUnit = 5,
                                              .vertIntervalUnit = 5};

inline HtwLayoutSettings WithWordWrap(HtwLayoutSettings settings = kSmallPage) {
    settings.wordWrap = true;
    return settings;
}

struct TestPage {
    explicit TestPage(std::string_view body = {}, const HtwLayoutSettings& settings = kSmallPage,
                      FreeCursor freeCursor = FreeCursor::On)
        : model(TableLogFont(TableFace::Mincho, 11), MeasureTestFont, settings),
          editor(model, freeCursor) {
        if (!body.empty()) model.LoadHtml("<BODY>\r\n" + std::string(body));
    }

    // What a save would put between the BODY tags.
    std::string Body() const {
        const std::string html = model.ToHtml();
        const std::size_t start = html.find("\r\n") + 2;
        return html.substr(start, html.rfind("</BODY>") - start);
    }
    bool Type(std::string bytes) { return !editor.InsertText(std::move(bytes)).refused; }

    HtwModel model;
    HtwEditor editor;
    HtwCursor& cursor = editor.Cursor();
    const HtwLayout& layout = model.Layout();
};
