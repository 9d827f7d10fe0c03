#include "base/code_page.h"
#include "fuzz.h"
#include "htmlvisual/model/html_reader.h"
#include "htmlvisual/model/html_writer.h"
#include "htmlvisual/model/visual_model.h"

namespace {

HtwFontMetrics Measure(const LogFont& font) {
    return {font.height, font.height};
}

// The lines cover the text in order, each from the start of a character; pages start at lines.
void RequireWhole(const HtwLayout& layout, const CHtwTextBuffer& text) {
    Offset next = 0;
    for (const HtwLine& line : layout.Lines()) {
        Require(line.start == next && line.start <= line.end, "the lines follow one another");
        Require(text.IsUnitStart(line.start), "a line starts at a character");
        next = line.end;
    }
    Require(next <= text.Length(), "the lines lie in the text");
    for (int page = 1; page < layout.PageCount(); ++page)
        Require(layout.GetPageStart(page - 1) <= layout.GetPageStart(page),
                "pages follow in order");
}

}  // namespace

// A byte of layout, two bytes that cut a piece out of the page, then the file.
void Fuzz(std::string_view input) {
    g_isShiftJisFont = true;
    ByteReader reader(input);
    const int flags = reader.U8();
    const int cutFrom = reader.U16();
    const std::string source(reader.Bytes(reader.Remaining()));

    CHtwPageAttributes page;
    HtwFontTable fonts(TableLogFont(TableFace::Gothic, 11), Measure);
    const HtmlBody body = ReadHtml(source, page, fonts);
    WriteHtml(body.text, page, fonts);

    const HtwLayoutSettings settings{.pageWidth = 40 + (flags & 15) * 60,
                                     .pageHeight = 40 + (flags >> 4) * 40,
                                     .tabWidth = 1 + (flags & 7) * 8,
                                     .wordWrap = (flags & 16) != 0};
    HtwModel model(TableLogFont(TableFace::Mincho, 11), Measure, settings);
    model.LoadHtml(source);
    RequireWhole(model.Layout(), model.Text());

    // A line laid out again after an edit is the line that a fresh layout makes.
    Offset from = cutFrom % (model.Text().Length() + 1);
    while (!model.Text().IsUnitStart(from)) --from;
    Offset to = std::min(from + (cutFrom >> 8), model.Text().Length());
    while (!model.Text().IsUnitStart(to)) ++to;
    // What takes its place is as long at most, so there is room for it.
    Offset copied = std::min(from, to - from);
    while (!model.Text().IsUnitStart(copied)) --copied;
    model.Replace({from, to}, model.Text().Slice({0, copied}));
    RequireWhole(model.Layout(), model.Text());
    const HtwLayout fresh(model.Text(), model.Fonts(), settings);
    Require(model.Layout().Lines() == fresh.Lines(), "an edit lays out as a fresh page");
}
