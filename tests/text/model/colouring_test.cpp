/*
 * Turns the colours that ColourRange gives a text into a picture with one letter for each byte,
 * and compares it with the expected one. Lettered builds settings whose colours are those letters,
 * and Picture asks for the colours and joins them. The document type, the options and the marks
 * decide which letters appear.
 */
#include "text/model/colouring.h"

#include <gtest/gtest.h>

#include "laid_out_text.h"
#include "support/bytes.h"

namespace {

// Each colour is the letter that stands for it in the expected pictures.
CabinetSettings Lettered(DocumentType type) {
    CabinetSettings cabinet;
    cabinet.form.documentType = type;
    cabinet.form.keywordColor = 'k';
    cabinet.form.cKeywordColor = 'c';
    cabinet.form.cppKeywordColor = 'p';
    cabinet.form.commentColor = '/';
    cabinet.form.textMarkColor = kColorSetBit | 'm';
    cabinet.htmlTagColor = 'h';
    return cabinet;
}

// Also checks that a byte has its colour whatever range it is drawn in.
std::string Picture(const TextModel& text, const CabinetSettings& cabinet,
                    TagColouring tags = TagColouring::None) {
    std::string picture;
    for (const ColorRef colour : ColourRange(text, {0, text.Length()}, cabinet, tags)) {
        const Offset pos = static_cast<int>(picture.size());
        // A byte deep in a comment must get the comment's colour even when the range starts at
        // that very byte.
        EXPECT_EQ(ColourRange(text, {pos, pos + 1}, cabinet, tags)[0], colour) << pos;
        picture += colour == 0 ? '.' : static_cast<char>(colour);
    }
    return picture;
}

TEST(Colouring, SourceKeywordsAndComments) {
    const char* const cases[][2] = {
        {"int print; new double", "ccc........ppp.cccccc"},
        {"#ifdef x", "cccccc.."},
        {"if // if\r\nif", "cc.///////cc"},
        {"a /* if\r\n*/ if", "../////////.cc"},
        {"/* // */\r\nif */if", "///////////////cc"},
        {"// /*\r\nif", "///////cc"},
        {"/*/ if", "//////"},
    };
    for (const auto& [text, picture] : cases) {
        EXPECT_EQ(Picture(LaidOutText(text, {}, 700), Lettered(DocumentType::Cpp)), picture);
    }
    EXPECT_EQ(Picture(LaidOutText("new /* if */"), Lettered(DocumentType::C)), ".......cc...");
    EXPECT_EQ(Picture(LaidOutText("if // a"), Lettered(DocumentType::Normal)), ".......");
}

TEST(Colouring, CabinetKeywordsFollowTheirOptions) {
    CabinetSettings cabinet = Lettered(DocumentType::Normal);
    cabinet.keywords = {"Ab", Sjis("字")};
    // The trail byte of the katakana is an "A".
    const LaidOutText text(Sjis("Ab ab xAb a字b アb"), {.leadBytes = true});
    // Case and whole words count at first, so "ab" and "xAb" stay plain, yet the kanji is coloured
    // although letters touch it.
    EXPECT_EQ(Picture(text, cabinet), "kk.........kk.....");
    cabinet.keywordWholeWord = cabinet.keywordMatchCase = 0;
    EXPECT_EQ(Picture(text, cabinet), "kk.kk..kk..kk.....");
}

TEST(Colouring, TagsAndTextMarks) {
    LaidOutText text("x<B>y</b> // ab");
    CabinetSettings cabinet = Lettered(DocumentType::Normal);
    EXPECT_EQ(Picture(text, cabinet, TagColouring::UpperCase), ".hhh...........");
    EXPECT_EQ(Picture(text, cabinet, TagColouring::BothCases), ".hhh.hhhh......");
    // The mark at 0 names text that is not there and colours nothing, while the one at 13 wins
    // over the comment.
    text.GetMarks().textMarks = {{0, "stale"}, {13, "a"}};
    EXPECT_EQ(Picture(text, Lettered(DocumentType::C)), "..........///m/");
}

}  // namespace
