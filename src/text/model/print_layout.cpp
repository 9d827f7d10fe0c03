/*
 * Holds the page settings, moves them to and from the data file and turns them into a grid of
 * character cells for a given printer. Save writes the 32-bit form alone, while Load reads that
 * and the 16-bit form. Neither judges the values, so CalcLayout is where unusable margins and
 * spacings are turned away, before anything divides by them.
 */
#include "text/model/print_layout.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "base/language.h"
#include "base/units.h"
#include "text/model/pagination.h"

CPrintLayout g_printLayout;

namespace {

// A double-byte character takes two cells, so a narrower line could not hold one.
constexpr int kMinCharsPerLine = 2;

constexpr std::size_t BannerFieldSize(IntWidth width) {
    return width == IntWidth::Bits16 ? 82 : 84;
}

LogFont DefaultPrintFont() {
    constexpr std::uint8_t kFixedModern = 49;
    if (!g_englishMode) return TableLogFont(TableFace::Gothic, 9);
    return {.height = 10, .pitchAndFamily = kFixedModern, .faceName = "Courier New"};
}

PageBanner ReadBanner(ByteReader& reader, IntWidth width) {
    PageBanner banner;
    banner.enabled = reader.Int(width);
    banner.alignment = BannerAlignment{reader.Int(width)};
    banner.text = reader.FixedString(BannerFieldSize(width)).substr(0, kMaxBannerLength);
    return banner;
}

void WriteBanner(ByteWriter& writer, const PageBanner& banner) {
    writer.I32(banner.enabled).I32(static_cast<int>(banner.alignment));
    // Always the 32-bit field size, even for a banner that was read from a 16-bit block.
    writer.FixedString(banner.text, BannerFieldSize(IntWidth::Bits32));
}

}  // namespace

// The choice of font follows g_englishMode as it stands when the object is made.
CPrintLayout::CPrintLayout() : font(DefaultPrintFont()) {}

void CPrintLayout::Save(ByteWriter& writer) const {
    WriteLogFont(writer, font);
    writer.I32(leftMargin).I32(topMargin).I32(rightMargin).I32(bottomMargin).I32(printLineNumbers);
    // 70,000 is stored as 65,535 and -5 as 0; a bare cast would wrap 70,000 to 4,464.
    const int storedLineNumber =
        std::clamp<int>(initialLineNumber, 0, std::numeric_limits<std::uint16_t>::max());
    writer.U16(static_cast<std::uint16_t>(storedLineNumber)).Zeros(2).I32(initialPageNumber);
    WriteBanner(writer, header);
    WriteBanner(writer, footer);
    writer.I32(lineSpacing).I32(columnSpacing);
}

void CPrintLayout::Validate(ByteReader& reader, IntWidth width) const {
    // Reads into a temporary layout, so the block goes through the very reads of a real Load while
    // this object keeps its settings.
    CPrintLayout().Load(reader, width);
}

void CPrintLayout::Load(ByteReader& reader, IntWidth width) {
    // The order of the reads is the file format and has to change together with Save.
    font = ReadLogFont(reader, width);
    for (int* field : {&leftMargin, &topMargin, &rightMargin, &bottomMargin, &printLineNumbers}) {
        *field = reader.Int(width);
    }
    initialLineNumber = reader.U16();
    // The line number has 16 bits in both forms; only the 32-bit form has two filler bytes after
    // it.
    if (width == IntWidth::Bits32) reader.Skip(2);
    initialPageNumber = reader.Int(width);
    header = ReadBanner(reader, width);
    footer = ReadBanner(reader, width);
    lineSpacing = reader.Int(width);
    columnSpacing = reader.Int(width);
}

std::optional<PageGrid> CPrintLayout::CalcLayout(const PrinterMetrics& printer,
                                                 int maxCharsPerLine) const {
    // Negative margins are refused here, but a negative spacing is allowed as long as the pitch
    // stays above zero.
    if (std::min({leftMargin, topMargin, rightMargin, bottomMargin}) < 0) return std::nullopt;

    // Sums of stored values need more than 32 bits.
    const auto across = [&](int tenths) -> std::int64_t {
        return TenthMmToDevice(printer.pixelsPerInchX, tenths);
    };
    const auto down = [&](int tenths) -> std::int64_t {
        return TenthMmToDevice(printer.pixelsPerInchY, tenths);
    };
    const auto width = printer.width - across(leftMargin) - across(rightMargin);
    const auto height = printer.height - down(topMargin) - down(bottomMargin);
    const auto charPitch = printer.charWidth + across(columnSpacing);
    const auto linePitch = printer.textHeight + down(lineSpacing);
    if (std::min({width, height, charPitch, linePitch}) <= 0) return std::nullopt;

    const auto numberWidth = std::int64_t{printer.charWidth} * kLineNumberLength;
    // The number takes six plain character widths, rounded up to whole cells. With characters 50
    // wide and a pitch of 70, (300 + 69) / 70 gives 5 cells; a width of 4,700 has 67 cells and
    // leaves 62 for text.
    const auto numberCells = printLineNumbers ? (numberWidth + charPitch - 1) / charPitch : 0;
    const auto chars = std::min<std::int64_t>(width / charPitch - numberCells, maxCharsPerLine);
    const auto lines = height / linePitch;
    if (chars < kMinCharsPerLine || lines < 1) return std::nullopt;

    // The casts lose nothing: at least two characters and one line fit, so both pitches and the
    // counts are bounded by the printer's own int sizes.
    return PageGrid{.left = static_cast<int>(across(leftMargin)),
                    .top = static_cast<int>(down(topMargin)),
                    .right = static_cast<int>(printer.width - across(rightMargin)),
                    .charPitch = static_cast<int>(charPitch),
                    .linePitch = static_cast<int>(linePitch),
                    .numberCells = static_cast<int>(numberCells),
                    .charsPerLine = static_cast<int>(chars),
                    .linesPerPage = static_cast<int>(lines)};
}
