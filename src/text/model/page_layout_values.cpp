#include "text/model/page_layout_values.h"

#include <array>

namespace {

constexpr int kTenthsPerMm = 10;
constexpr int kTenthsPerSpacingStep = 5;
constexpr Range kDisabledRange{0, 1};
constexpr Range kAlignmentRange{0, 2};

template <class Int>
struct RecordedNumber {
    Int* value;
    Range range;
};
template <class Int>
RecordedNumber(Int*, Range) -> RecordedNumber<Int>;

// In the order of the recorded block.
auto RecordedNumbers(auto& values) {
    return std::array{RecordedNumber{&values.leftMargin, kPrintMarginRange},
                      RecordedNumber{&values.topMargin, kPrintMarginRange},
                      RecordedNumber{&values.rightMargin, kPrintMarginRange},
                      RecordedNumber{&values.bottomMargin, kPrintMarginRange},
                      RecordedNumber{&values.initialPageNumber, kAnyValue},
                      RecordedNumber{&values.initialLineNumber, kInitialLineNumberRange},
                      RecordedNumber{&values.printLineNumbers, kAnyValue},
                      RecordedNumber{&values.columnSpacing, kPrintSpacingRange},
                      RecordedNumber{&values.lineSpacing, kPrintSpacingRange},
                      RecordedNumber{&values.header.disabled, kDisabledRange},
                      RecordedNumber{&values.header.alignment, kAlignmentRange},
                      RecordedNumber{&values.footer.disabled, kDisabledRange},
                      RecordedNumber{&values.footer.alignment, kAlignmentRange}};
}

PageLayoutValues::Banner ToValues(const PageBanner& banner) {
    const int alignment = static_cast<int>(banner.alignment);
    return {banner.enabled == 0, kAlignmentRange.Contains(alignment) ? alignment : 0, banner.text};
}

PageBanner FromValues(const PageLayoutValues::Banner& values) {
    return {values.disabled == 0, BannerAlignment{values.alignment}, values.text};
}

}  // namespace

PageLayoutValues PageLayoutValues::From(const CPrintLayout& layout) {
    return {.leftMargin = layout.leftMargin / kTenthsPerMm,
            .topMargin = layout.topMargin / kTenthsPerMm,
            .rightMargin = layout.rightMargin / kTenthsPerMm,
            .bottomMargin = layout.bottomMargin / kTenthsPerMm,
            .initialPageNumber = layout.initialPageNumber,
            .initialLineNumber = layout.initialLineNumber,
            .printLineNumbers = layout.printLineNumbers,
            .columnSpacing = layout.columnSpacing / kTenthsPerSpacingStep,
            .lineSpacing = layout.lineSpacing / kTenthsPerSpacingStep,
            .header = ToValues(layout.header),
            .footer = ToValues(layout.footer),
            .font = layout.font};
}

void PageLayoutValues::StoreIn(CPrintLayout& layout) const {
    layout.leftMargin = leftMargin * kTenthsPerMm;
    layout.topMargin = topMargin * kTenthsPerMm;
    layout.rightMargin = rightMargin * kTenthsPerMm;
    layout.bottomMargin = bottomMargin * kTenthsPerMm;
    layout.initialPageNumber = initialPageNumber;
    layout.initialLineNumber = initialLineNumber;
    layout.printLineNumbers = printLineNumbers;
    layout.columnSpacing = columnSpacing * kTenthsPerSpacingStep;
    layout.lineSpacing = lineSpacing * kTenthsPerSpacingStep;
    layout.header = FromValues(header);
    layout.footer = FromValues(footer);
    layout.font = font;
}

std::string PageLayoutValues::Serialize() const {
    ByteWriter writer;
    for (const auto& number : RecordedNumbers(*this)) writer.I32(*number.value);
    WriteLogFont(writer, font);
    return writer.CString(header.text).CString(footer.text).Take();
}

std::optional<PageLayoutValues> PageLayoutValues::LoadRecorded(std::string_view data) {
    ByteReader reader(data);
    PageLayoutValues values;
    for (const auto& number : RecordedNumbers(values)) {
        *number.value = reader.I32();
        reader.Require(number.range.Contains(*number.value));
    }
    values.font = ReadLogFont(reader);
    reader.Require(values.font.height > 0);
    values.header.text = reader.CString(kMaxBannerLength);
    values.footer.text = reader.CString(kMaxBannerLength);
    if (!reader.Ok()) return std::nullopt;
    return values;
}
