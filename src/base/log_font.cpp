#include "base/log_font.h"

#include "base/code_page.h"

namespace {

constexpr std::size_t kFaceNameSize = 32;

struct FaceEntry {
    const char* name;
    std::uint8_t charSet;
    std::uint8_t quality;
    std::uint8_t pitchAndFamily;
};

// In the order of `TableFace`.
constexpr FaceEntry g_fontFaceTable[] = {
    {"ＭＳ 明朝", kShiftJisCharSet, 1, 17},   {"ＭＳ ゴシック", kShiftJisCharSet, 1, 49},
    {"標準明朝", kShiftJisCharSet, 0, 17},    {"標準ゴシック", kShiftJisCharSet, 0, 49},
    {"Arial", kAnsiCharSet, 1, 34},           {"ＭＳ Ｐゴシック", kShiftJisCharSet, 1, 50},
    {"ＭＳ Ｐ明朝", kShiftJisCharSet, 1, 18},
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
            .faceName = EncodeUtf8(entry.name, CodePage::ShiftJis932)};
}
