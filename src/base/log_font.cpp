#include "base/log_font.h"

namespace {

constexpr std::size_t kFaceNameSize = 32;

struct FaceEntry {
    const char* name;
    std::uint8_t charSet;
    std::uint8_t quality;
    std::uint8_t pitchAndFamily;
};

// In the order of `TableFace`, the names as bytes of code page 932, as stored files hold them:
// ＭＳ 明朝, ＭＳ ゴシック, 標準明朝, 標準ゴシック, Arial, ＭＳ Ｐゴシック and ＭＳ Ｐ明朝. Making
// them from text would need the table of the code page, which takes a while to build.
constexpr FaceEntry g_fontFaceTable[] = {
    {"\x82\x6C\x82\x72 \x96\xBE\x92\xA9", kShiftJisCharSet, 1, 17},
    {"\x82\x6C\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4E", kShiftJisCharSet, 1, 49},
    {"\x95\x57\x8F\x80\x96\xBE\x92\xA9", kShiftJisCharSet, 0, 17},
    {"\x95\x57\x8F\x80\x83\x53\x83\x56\x83\x62\x83\x4E", kShiftJisCharSet, 0, 49},
    {"Arial", kAnsiCharSet, 1, 34},
    {"\x82\x6C\x82\x72 \x82\x6F\x83\x53\x83\x56\x83\x62\x83\x4E", kShiftJisCharSet, 1, 50},
    {"\x82\x6C\x82\x72 \x82\x6F\x96\xBE\x92\xA9", kShiftJisCharSet, 1, 18},
};

}  // namespace

LogFont ReadLogFont(ByteReader& reader, IntWidth width) {
    LogFont font;
    for (int* field :
         {&font.height, &font.width, &font.escapement, &font.orientation, &font.weight}) {
        *field = reader.Int(width);
    }
    for (std::uint8_t* field :
         {&font.italic, &font.underline, &font.strikeOut, &font.charSet, &font.outPrecision,
          &font.clipPrecision, &font.quality, &font.pitchAndFamily}) {
        *field = reader.U8();
    }
    font.faceName = reader.FixedString(kFaceNameSize);
    return font;
}

void WriteLogFont(ByteWriter& writer, const LogFont& font) {
    for (const int field :
         {font.height, font.width, font.escapement, font.orientation, font.weight}) {
        writer.I32(field);
    }
    for (const std::uint8_t field :
         {font.italic, font.underline, font.strikeOut, font.charSet, font.outPrecision,
          font.clipPrecision, font.quality, font.pitchAndFamily}) {
        writer.U8(field);
    }
    writer.FixedString(font.faceName, kFaceNameSize);
}

LogFont TableLogFont(TableFace face, int points) {
    const FaceEntry& entry = g_fontFaceTable[static_cast<int>(face)];
    return {.height = points,
            .charSet = entry.charSet,
            .quality = entry.quality,
            .pitchAndFamily = entry.pitchAndFamily,
            .faceName = entry.name};
}
