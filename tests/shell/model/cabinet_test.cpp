/*
 * Feeds hand-built byte images to the cabinet reader and checks what reaches the live settings,
 * the saved settings and the document list. Image joins header, document records, form, font,
 * keywords and an optional tail in that order, after a test has changed single fields.
 * CabinetTest::Load writes the image to a temporary file, points the global g_cabinetPath at it
 * and loads it. Save and Create are judged by reading their files back; an empty result from them
 * means success.
 */
#include "shell/model/cabinet.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "res/strings.h"
#include "res/strings_cabinet.h"
#include "shell/model/settings.h"
#include "support/bytes.h"
#include "support/temp_dir.h"

namespace {

using testing::ElementsAre;

enum class Layout { Current, Version0, Old };

// A cabinet laid out by hand, in parts that a test can damage.
struct Image {
    explicit Image(Layout kind = Layout::Current) : layout(kind) {
        if (layout == Layout::Current) return;
        // The older layouts hold colours as small indices, some with the bit 0x8000, where the
        // current one holds colour values. These eleven replace form[13] to form[23].
        const long indices[] = {0x8003, 0x8000, 2, 6, 2, 2, 16, 11, 7, 8, 0x8010};
        std::ranges::copy(indices, form.begin() + 13);
    }

    std::string Ints(std::initializer_list<long> values) const {
        return layout == Layout::Old ? Le16(values) : Le32(values);
    }
    std::string Bytes() const {
        // A record is 7 bytes of path and 16 numbers: 71 bytes with 32-bit numbers, 39 with 16-bit
        // ones.
        const std::string records =
            Repeat(Nul("/a.txt") + Ints({44, 2, 3, -1, -2, -3, -4, 10, 20, 300, 400}) +
                       Ints({1, flags, 5, 6, 7}),
                   documents);
        const long headerSize = layout == Layout::Old ? 4 : 8;
        // The second number is the offset at which the form starts: 8 + 71 = 79 for one current
        // record, 4 + 39 = 43 for an old one. Only the current layout has its version in the top
        // byte of the first number.
        std::string bytes = Ints({documents + (layout == Layout::Current ? version << 24 : 0),
                                  headerSize + std::ssize(records) + offsetError}) +
                            records;
        for (const long field : form) bytes += Ints({field});
        // The length 8 is passed because the literal holds zero bytes, at which the string would
        // otherwise end.
        bytes +=
            Ints({12, 0, 0, 0, 700}) + std::string("\1\0\0\x80\3\2\1\x31", 8) + Padded("Face", 32);
        // The keyword count stays 2 whatever a test puts into keywords, so shortening that string
        // leaves a count that no longer fits.
        return bytes + Ints({2}) + keywords + rest;
    }

    Layout layout;
    long version = 1;
    long documents = 1;
    long offsetError = 0;
    // Read byte by byte from the low end: 1, then 2 for DocMode::Binary, then 1.
    long flags = 0x010201;
    std::vector<long> form = {72,  8,   1,   3,   4,   0,   1,   0,   1,   1,   0,   0, 2,
                              113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 2, 1};
    std::string keywords = Nul("alpha") + Nul("beta");
    std::string rest;
};

// One list for each of three document types: a single pair, none, and a single pair. Each list
// starts with its count.
const std::string kFilters =
    Le32({1}) + Nul("Notes") + Nul("*.md") + Le32({0, 1}) + Nul("All") + Nul("*.*");
// Uses kFilters, so it must stay below it: constants in one file are initialized from top to
// bottom.
const std::string kBeforeFileList = Le32({1}) + kFilters + Le32({0, 0, 0x11, 0x22});

class CabinetTest : public testing::Test {
protected:
    CabinetReading Load(const Image& image) {
        g_cabinetPath = dir_.Write("a.cab", image.Bytes());
        return cabinet_.Load();
    }

    TempDir dir_;
    CCabinet cabinet_;
    // Copied before any load, and declared after cabinet_ because members are initialized in order
    // of declaration.
    const CabinetSettings defaults_ = cabinet_.live;
};

TEST_F(CabinetTest, LoadsTheCurrentLayoutAndWritesItBack) {
    Image image;
    image.rest = kBeforeFileList + Le32({1}) + Nul("/b.txt");
    // A value other than 0, to show that loading resets the index.
    cabinet_.filterIndex = 3;
    const CabinetReading reading = Load(image);
    ASSERT_TRUE(reading.file);

    const LogFont font{12, 0, 0, 0, 700, 1, 0, 0, 128, 3, 2, 1, 0x31, "Face"};
    const CabinetSettings expected{
        {72,  8,   1,   3,   4,   0,   1,   0,   1,   1,   0,   0, DocumentType::Cpp,
         113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 1, font},
        {"alpha", "beta"},
        1,
        {{{{"Notes", "*.md"}}, {}, {{"All", "*.*"}}}},
        0,
        0,
        0x11,
        0x22,
        {"/b.txt"}};
    EXPECT_EQ(cabinet_.live, expected);
    EXPECT_EQ(cabinet_.filterIndex, 0);
    const WindowPlacement placement{2, ShowCommand::Maximized, -1, -2, -3, -4, 10, 20, 300, 400};
    EXPECT_THAT(reading.file->documents,
                ElementsAre(CabinetDocument{
                    "/a.txt", placement, true, true, DocMode::Binary, true, {5, 6, 7}}));

    cabinet_.live.form.columns = 99;  // not committed
    // With the file gone, the bytes read below can only come from Save, which writes the committed
    // settings and not the 99.
    RemoveFile(g_cabinetPath);
    EXPECT_FALSE(cabinet_.Save(reading.file->documents));
    EXPECT_EQ(dir_.Read("a.cab"), image.Bytes());
}

TEST_F(CabinetTest, ConvertsTheOlderLayouts) {
    for (const Layout layout : {Layout::Version0, Layout::Old}) {
        // Put back in each round to tell a list that loading clears from one that it leaves alone.
        cabinet_.live.fileList = {"/kept"};
        Image image(layout);
        // The default flags need a third byte, which a 16-bit number cannot hold.
        image.flags = 0x0201;
        const CabinetReading reading = Load(image);
        ASSERT_TRUE(reading.file);
        const CabinetForm& form = cabinet_.saved.form;
        // The indices come back as colour values, and the bit 0x8000 moves to the top byte: 0x8000
        // itself turns into 0x80000000.
        EXPECT_EQ(form.bookmarkColor, 0x80FFFF00);
        EXPECT_EQ(form.textMarkColor, 0x80000000);
        EXPECT_EQ(form.textColor, 0x00FFFFU);
        EXPECT_EQ(form.font.weight, 700);
        EXPECT_THAT(cabinet_.live.keywords, ElementsAre("alpha", "beta"));
        const CabinetDocument& document = reading.file->documents.at(0);
        EXPECT_EQ(document.placement.minimizedY, -2);
        // Both images carry the same mode byte 2, but the old layout yields text all the same.
        EXPECT_EQ(document.mode == DocMode::Text, layout == Layout::Old);
        // The old layout has no file list, so "/kept" survives; version 0 empties the list.
        EXPECT_EQ(cabinet_.live.fileList.size(), layout == Layout::Old ? 1U : 0U);
    }
}

// Nor is it written over, but by the user's own save.
TEST_F(CabinetTest, ADamagedFileChangesNothing) {
    // Each entry breaks one rule of an otherwise valid image. For instance, 31 documents is one
    // too many even though 31 records follow, and the resize brings the file to exactly 61440
    // bytes. An index in form[13] needs the bit 0x8000, and index 17 lies beyond the 16 that the
    // older images use. A tail is allowed after the current layout but not after the old one.
    const std::pair<Layout, void (*)(Image&)> damages[] = {
        {Layout::Current, [](Image& i) { i.version = 2; }},
        {Layout::Current, [](Image& i) { i.documents = 31; }},
        {Layout::Current, [](Image& i) { i.offsetError = -1; }},
        {Layout::Current, [](Image& i) { i.form[0] = 9; }},
        {Layout::Current, [](Image& i) { i.form[0] = 251; }},
        {Layout::Current, [](Image& i) { i.form[1] = 0; }},
        {Layout::Current, [](Image& i) { i.form[2] = 2; }},
        {Layout::Current, [](Image& i) { i.form[12] = 3; }},
        {Layout::Current, [](Image& i) { i.form[24] = 1; }},
        {Layout::Current, [](Image& i) { i.keywords.pop_back(); }},
        {Layout::Current, [](Image& i) { i.rest.resize(61440 - i.Bytes().size()); }},
        {Layout::Version0, [](Image& i) { i.form[13] = 3; }},
        {Layout::Version0, [](Image& i) { i.form[15] = 17; }},
        {Layout::Old, [](Image& i) { i.rest = "x"; }},
    };
    for (const auto& damage : damages) {
        Image image(damage.first);
        damage.second(image);
        // The pointer difference is the position in the table, which tells which damage went
        // unnoticed.
        EXPECT_EQ(Load(image).failure, Str::InvalidCabinet) << &damage - damages;
        EXPECT_EQ(cabinet_.live, defaults_);
        // Save reports no failure here yet leaves the damaged file as it was.
        EXPECT_FALSE(cabinet_.Save({}));
        EXPECT_EQ(dir_.Read("a.cab"), image.Bytes());
    }
    // An explicit save does replace the damaged file, which then loads again.
    EXPECT_FALSE(cabinet_.Save({}, CabinetSaving::OnPurpose));
    EXPECT_TRUE(cabinet_.Load().file);
    // A missing file is no failure, and an ordinary save may create it.
    g_cabinetPath = dir_.Path("missing.cab");
    EXPECT_FALSE(cabinet_.Load().failure);
    EXPECT_FALSE(cabinet_.Save({}));
    EXPECT_TRUE(cabinet_.Load().file);
    // A path that names a folder exists but cannot be read as a file.
    g_cabinetPath = dir_.Path();
    EXPECT_EQ(cabinet_.Load().failure, Str::FailedToReadCabinet);
}

TEST_F(CabinetTest, OptionalPartsThatAreMissingOrTooLargeGiveWay) {
    Image image;
    // A keyword may have 30 characters; the one with 31 is dropped and the next is still read.
    image.keywords = Nul(Repeat("k", 31)) + Nul(Repeat("k", 30));
    // Twelve bytes are the count, "Notes" with its end, and "*.", so the pattern breaks off and
    // the default filters stay.
    image.rest = Le32({1}) + kFilters.substr(0, 12);
    ASSERT_TRUE(Load(image).file);
    EXPECT_THAT(cabinet_.live.keywords, ElementsAre(Repeat("k", 30)));
    EXPECT_EQ(cabinet_.live.filters, defaults_.filters);
    EXPECT_EQ(cabinet_.live.underlineColor, 0x400080U);

    // Eleven pairs are read but ten kept. The 5 reaches keywordWholeWord only if the eleventh pair
    // was consumed and not taken for the next numbers.
    image.rest = Le32({0, 11}) + Repeat(Nul("n") + Nul("p"), 11) + Le32({0, 0, 5});
    Load(image);
    EXPECT_EQ(cabinet_.live.filters[0].size(), 10U);
    EXPECT_EQ(cabinet_.live.keywordWholeWord, 5);

    // One entry more than 200, a count greater than the entries present, and a path longer than
    // 260 characters. Each empties the whole list but lets the rest of the file load.
    for (const std::string& list : {Le32({201}) + Repeat(Nul("p"), 201), Le32({2}) + Nul("p"),
                                    Le32({2}) + Nul("p") + Nul(Repeat("p", 261))}) {
        image.rest = kBeforeFileList + list;
        ASSERT_TRUE(Load(image).file);
        EXPECT_TRUE(cabinet_.live.fileList.empty());
    }
}

TEST_F(CabinetTest, SavesThirtyDocumentsAndNoFileThatItCouldNotRead) {
    g_cabinetPath = dir_.Path("a.cab");
    const std::vector<CabinetDocument> documents(35, {Repeat("d", 260)});
    EXPECT_FALSE(cabinet_.Save(documents));
    // Of the 35 documents 30 are written, which is as many as a load accepts.
    EXPECT_EQ(cabinet_.Load().file->documents.size(), 30U);

    const std::string before = dir_.Read("a.cab");
    // The records take 30 * (261 + 64) = 9750 bytes and the list 200 * 261 = 52200, together more
    // than 61440, although each part keeps its own limit.
    cabinet_.live.fileList.assign(200, Repeat("f", 260));
    // Save writes the committed settings, so without this the long list would never reach it.
    cabinet_.Commit();
    EXPECT_EQ(cabinet_.Save(documents), Str::FailedToWriteCabinet);
    EXPECT_EQ(dir_.Read("a.cab"), before);
}

TEST_F(CabinetTest, CreatesAFreshCabinetOrACopy) {
    const auto documents = Load(Image()).file->documents;
    // A missing folder and a path that is itself a folder fail with different messages, and
    // neither moves g_cabinetPath.
    EXPECT_EQ(cabinet_.Create(dir_.Path("no/b.cab"), NewCabinetKind::C, {}), Str::InvalidPathName);
    EXPECT_EQ(cabinet_.Create(dir_.Path(), NewCabinetKind::C, {}), Str::FailedToCreateCabinet);
    EXPECT_EQ(g_cabinetPath, dir_.Path("a.cab"));

    EXPECT_FALSE(cabinet_.Create(dir_.Path("copy.cab"), NewCabinetKind::CopyOfCurrent, documents));
    EXPECT_EQ(ReadCabinet(dir_.Path("copy.cab")).file->documents, documents);
    EXPECT_EQ(cabinet_.live.form.columns, 72);

    EXPECT_FALSE(cabinet_.Create(dir_.Path("c.cab"), NewCabinetKind::C, documents));
    EXPECT_EQ(g_cabinetPath, dir_.Path("c.cab"));
    // The first two numbers mean version 1 with no documents and a form at offset 8, so the
    // documents passed in are left out of a fresh cabinet. The next is its column count of 128.
    EXPECT_THAT(dir_.Read("c.cab"),
                testing::StartsWith(Le32(
                    {1 << 24,    8,          128,  4,        1,        0,        0,      1,
                     0,          1,          1,    0,        1,        1,        1,      0x8080FF80,
                     0x80FFFF00, 0xFF0000,   0xFF, 0xFF0000, 0xFF0000, 0xC0C0C0, 0x8000, 0,
                     0xFFFFFF,   0x80808000, 0,    0,        10})));
    EXPECT_THAT(dir_.Read("c.cab"), testing::EndsWith(Nul("*.*")));
    EXPECT_EQ(cabinet_.GetFilterString(cabinet_.live.form.documentType),
              "Source(*.c)|*.c|Header(*.h)|*.h|Resource(*.rc)|*.rc|Assembler(*.asm;*.inc)|*.asm;*."
              "inc|Cabinet(*.cab)|*.cab|All Files(*.*)|*.*||");
}

TEST(CabinetHeaderTest, TellsACabinetFromOtherFiles) {
    // The highest document count and the highest offset that are accepted; the list below goes one
    // beyond each.
    EXPECT_TRUE(IsValidCabinetHeader(Le32({(1 << 24) + 30, 61440})));
    // The last one is a byte short of the two numbers that a header needs.
    for (const std::string& start : {Le32({2 << 24, 8}), Le32({0x80000000, 8}), Le32({31, 8}),
                                     Le32({0, 0}), Le32({0, 61441}), Le32({0, 8}).substr(0, 7)}) {
        EXPECT_FALSE(IsValidCabinetHeader(start));
    }
}

}  // namespace
