/*
 * Checks how the code and line end of a file are detected, how its bytes become Shift JIS with CR
 * LF and go back, and when that loses or changes something. `DetectCode` judges,
 * `ConvertToShiftJis` reads, and `FindFormless` and `WriteConverted` guard the way back. Two
 * concerns run through the cases: a file read by detection must not silently lose bytes, and a
 * failed save must leave the old file.
 */
#include "text/model/code_conversion.h"

#include <gtest/gtest.h>

#include "base/code_page.h"
#include "res/strings.h"
#include "res/strings_document.h"
#include "shell/model/settings.h"
#include "support/bytes.h"
#include "support/temp_dir.h"

namespace {

using LineEnd::CrLf, LineEnd::Cr, LineEnd::Lf;
using TextCode::ShiftJis, TextCode::Jis, TextCode::Euc;

TEST(CodeDetection, JudgesByTheSample) {
    // One byte short of the sample, so that what is appended falls on its edge.
    const std::string almostSample(kDetectionSampleSize - 1, 'a');
    // The most frequent line end wins. On a tie CR LF goes first, and between CR and LF the one
    // seen later: "a\nb\r" is Cr, "a\rb\n" is Lf. At the sample's edge, a CR LF cut in two still
    // counts as one, and a second "\n" beyond it does not outvote an earlier CR LF. A sample
    // without a line end takes the one that follows, but the EUC bytes after it do not change the
    // code.
    const std::pair<std::string, FileFormat> cases[] = {
        {"\n", {ShiftJis, CrLf}},
        {"a\nb\r", {ShiftJis, Cr}},
        {"a\rb\n", {ShiftJis, Lf}},
        {"a\nb\nc\rd", {ShiftJis, Lf}},
        {"a\nb\r\nc\n", {ShiftJis, Lf}},
        {"a\r\nb\nc\r\n", {ShiftJis, CrLf}},
        {"a\rb\r\nc\r", {ShiftJis, Cr}},
        {"a\nb\r\n", {ShiftJis, CrLf}},
        {"a\r\nb\rc\n", {ShiftJis, CrLf}},
        {"a\rb\nc\r\nd\re\n", {ShiftJis, Lf}},
        {"a\nb\nc\rd\re\r\n", {ShiftJis, Cr}},
        {almostSample + "\r\n", {ShiftJis, CrLf}},
        {"a\n\n" + almostSample.substr(3) + "\r\n", {ShiftJis, Lf}},
        {"a\r\n" + almostSample.substr(3) + "\n\n", {ShiftJis, CrLf}},
        {almostSample + "\ra", {ShiftJis, Cr}},
        {almostSample + "a\n\xA4\xA2", {ShiftJis, Lf}},
        {"a\x1B$@$\"\n", {Jis, Lf}},
        {"\x1B(J\x1B$B$\"", {ShiftJis, CrLf}},
        {"\xA4\xA2\x8E\xB1", {Euc, CrLf}},
        {"\xA4\xA2\x81\x40", {ShiftJis, CrLf}},
    };
    for (const auto& [bytes, format] : cases) {
        EXPECT_EQ(DetectCode(bytes), format) << testing::PrintToString(bytes);
    }

    // With this setting, bytes that would pass for EUC are Shift JIS if the lines end in CR LF;
    // with LF they stay EUC. It is global, so it is reset below.
    g_crlfEqualSjis = 1;
    EXPECT_EQ(DetectCode("\xA4\xA2\r\n").code, ShiftJis);
    EXPECT_EQ(DetectCode("\xA4\xA2\n").code, Euc);
    g_crlfEqualSjis = 0;
}

TEST(CodeConversion, ACrLfIsAlwaysOneLineEnd) {
    // After "c" come "\r", "\r\n", "\n" and "\r": four line ends, not five.
    EXPECT_EQ(LineEndsToCrlf("a\nb\r\nc\r\r\n\n\rd"), "a\r\nb\r\nc\r\n\r\n\r\n\r\nd");
    // The way back touches pairs alone; the single "\r" and "\n" remain as they are.
    EXPECT_EQ(CrlfToLineEnd("a\r\nb\rc\n\r\n", Lf), "a\nb\rc\n\n");
}

TEST(CodeConversion, EveryCellOfTheCodeTableComesBack) {
    std::string euc;
    // All 94 by 94 cells, also those without a character: conversion has to be arithmetic that can
    // be undone for each of them.
    for (int row = 0xA1; row <= 0xFE; ++row) {
        for (int cell = 0xA1; cell <= 0xFE; ++cell) AppendCharCode(euc, row << 8 | cell);
    }
    std::string text = euc;
    ASSERT_EQ(EucToShiftJis(text), Fidelity::Exact);
    EXPECT_EQ(ShiftJisToEuc(text), euc);

    std::string jis = ShiftJisToJis(text).value();
    ASSERT_EQ(JisToShiftJis(jis), Fidelity::Exact);
    EXPECT_EQ(jis, text);
}

TEST(CodeConversion, HandlesEscapesAndHalfWidthKana) {
    EXPECT_EQ(ShiftJisToJis(Sjis("亜")), "\x1B$B0!\x1B(B");
    EXPECT_EQ(ShiftJisToEuc(Sjis("ｱa")),
              "\x8E\xB1"
              "a");

    // Kanji mode lasts across the line end until the shift back. The later "\x1B(B" comes outside
    // it and is kept as text, and the bare 0xB1 is read as half-width kana.
    std::string jis = "\x1B$@0!\r\n0!\x1B(Ja\x1B(B\xB1";
    EXPECT_EQ(JisToShiftJis(jis), Fidelity::Substituted);
    EXPECT_EQ(jis, Sjis("亜\r\n亜a\x1B(Bｱ"));
}

TEST(CodeConversion, AJisFileThatSavingWouldShiftOtherwiseIsNotExact) {
    // Exact means that saving would write the same shifts again. Substituted keeps the characters
    // but not the bytes: another escape such as "$@" or "(J", a run that goes on over a line end
    // or is not closed, an empty run, or two adjacent runs that would become one. In the Lossy
    // case a blank stands where the second byte of a character should be.
    const std::pair<std::string, Fidelity> cases[] = {
        {"a\x1B$B0!0\"\x1B(B\xB1\r\n", Fidelity::Exact},
        {"\x1B$B0!\x1B(Ba\x1B(Jb\x1B(Bc", Fidelity::Exact},  // outside kanji mode they are text
        {"abc\x1B$B$3$s$K$A$O\x1B(Jxyz\r\n", Fidelity::Substituted},
        {"\x1B$@0!\x1B(B", Fidelity::Substituted},
        {"\x1B$B0!\r\n0!\x1B(B", Fidelity::Substituted},
        {"\x1B$B0!", Fidelity::Substituted},
        {"\x1B$B0!\x1B$B0!\x1B(B", Fidelity::Substituted},
        {"\x1B$B0!\x1B(B\x1B$B0!\x1B(B", Fidelity::Substituted},
        {"a\x1B$B\x1B(Bb", Fidelity::Substituted},
        {"\x1B$B0!a", Fidelity::Substituted},
        {"\x1B$B0 \x1B(B", Fidelity::Lossy},
    };
    for (const auto& [bytes, fidelity] : cases) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        std::string text = bytes;
        EXPECT_EQ(JisToShiftJis(text), fidelity);

        // A file that is no JIS is read as it is; one that saving would change must be saved
        // under a new name.
        const std::optional<ConvertedText> read = ConvertToShiftJis(bytes, TextCode::Auto);
        // No result means that the bytes already serve as Shift JIS.
        EXPECT_EQ(read ? read->format.code : ShiftJis,
                  fidelity == Fidelity::Lossy ? ShiftJis : Jis);
        EXPECT_EQ(!read || read->lossless, fidelity != Fidelity::Substituted);
    }
}

TEST(CodeConversion, OnlyARequestedCodeLosesBytes) {
    // Each sample is detected as EUC or JIS but holds a broken sequence, such as a first byte
    // followed by a blank.
    const std::pair<std::string, TextCode> cases[] = {
        {"\xA4\xA2\xA4 \n", Euc}, {"\xA4\xA2\x8F\xB0\n", Euc}, {"\xA4\xA2\x8F\xB0\xA1\xA4\n", Euc},
        {"\xA4\xA2\x8Ex\n", Euc}, {"\x1B$B0 \x1B(B\n", Jis},   {"\x1B$B0!\x1B(B\xE9t\n", Jis},
    };
    for (const auto& [bytes, code] : cases) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        ASSERT_EQ(DetectCode(bytes).code, code);
        const ConvertedText detected = ConvertToShiftJis(bytes, TextCode::Auto).value();
        EXPECT_EQ(detected.format, FileFormat(ShiftJis, Lf));
        // Reading by detection falls back to Shift JIS, so apart from line ends the bytes survive
        // and come back. Asking for the code by name converts regardless and reports the loss.
        EXPECT_EQ(CrlfToLineEnd(detected.bytes, Lf), bytes);
        EXPECT_FALSE(ConvertToShiftJis(bytes, code).value().lossless);
    }
}

// A well-formed three-byte sequence after 0x8F is no damage: detection keeps EUC, unlike with the
// broken ones above. Each becomes one mark, so the result is not lossless and cannot give the file
// back.
TEST(CodeConversion, ASupplementaryCharacterOfEucBecomesTheGetaMark) {
    const std::string bytes = "\xA4\xA2\x8F\xB0\xA1z\x8F\xFE\xFE\n";
    for (const TextCode requested : {TextCode::Auto, Euc}) {
        const ConvertedText text = ConvertToShiftJis(bytes, requested).value();
        EXPECT_EQ(text.format, FileFormat(Euc, Lf));
        EXPECT_EQ(text.bytes, Sjis("あ〓z〓\r\n"));
        EXPECT_FALSE(text.lossless);
    }
}

TEST(CodeConversion, FindsTheFirstCharacterThatACodeHasNoFormFor) {
    const std::string text = Sjis("あ\r\nい\rｱ") + "\n\xFA\x40\x88\r\n\xF0\x40\r\n";
    const struct {
        std::string_view text;
        TextCode code;
        std::optional<std::pair<std::string_view, long>> formless;
    } cases[] = {
        {text, Jis, {{"\xFA\x40", 2}}},
        {text, Euc, {{"\xFA\x40", 2}}},
        {text, ShiftJis, std::nullopt},
        {std::string_view(text).substr(0, text.find('\xFA')), Euc, std::nullopt},
        {"a\r\n\x88\r\n", Jis, {{"\x88", 2}}},  // a lead byte without its trail
        {"a\xA0", Euc, {{"\xA0", 1}}},
        {"\x1B$B", Jis, {{"\x1B", 1}}},  // it would read back as a shift
        {"\x1B$B", Euc, std::nullopt},
    };
    for (const auto& [bytes, code, formless] : cases) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        const std::optional<FormlessCharacter> found = FindFormless(bytes, code);
        ASSERT_EQ(found.has_value(), formless.has_value());
        if (found) {
            EXPECT_EQ(std::pair(found->bytes, found->line), *formless);
        }
    }
}

TEST(CodeConversion, AFailedSaveLeavesTheOldFile) {
    const TempDir folder;
    const std::string path = folder.Write("a.txt", "old");

    for (const char* formless : {"\xF0\x40", "\x88", "\x88 ", "\xA0", "\xFF"}) {
        EXPECT_EQ(WriteConverted(path, formless, {Jis, CrLf}), Str::NoFormInCode);
        EXPECT_EQ(WriteConverted(path, formless, {Euc, CrLf}), Str::NoFormInCode);
    }
    EXPECT_EQ(WriteConverted(path, "\x1B$Bab", {Jis, CrLf}), Str::NoFormInCode);

    const std::string tooLong(kMaxConvertedSize + 1, 'a');
    // The limit holds for conversion; with the default format below, the same text gets as far as
    // writing.
    EXPECT_EQ(WriteConverted(path, tooLong, {ShiftJis, Lf}), Str::TooLargeToConvert);
    {
        // While this lives, files cannot grow beyond 1000 bytes, so writing fails midway.
        // `substr(1)` is exactly the largest size allowed, which passes the size check and reaches
        // the write too.
        const FileSizeLimit limit(1000);
        EXPECT_EQ(WriteConverted(path, tooLong, {}), Str::FailedToSave);
        EXPECT_EQ(WriteConverted(path, tooLong.substr(1), {Euc, Lf}), Str::FailedToSave);
    }
    // Looked at after all the failures, those found before writing and those during it.
    EXPECT_EQ(folder.Read("a.txt"), "old");
    EXPECT_EQ(WriteConverted(folder.Path("no/a.txt"), "", {}), Str::InvalidFilename);
}

}  // namespace
