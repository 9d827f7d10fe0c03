/*
 * Checks the file of marks kept beside a text: its name, its exact bytes, what happens to damaged
 * or foreign ones, and who may read it. Most tests write through `WriteAttributeFile` into a
 * temporary folder and compare the result with `kImage`, or read it back against `kText`. The last
 * argument of a write is the user's answer on replacing a foreign file.
 */
#include "text/model/attribute_file.h"

#include <gtest/gtest.h>
#include <sys/xattr.h>

#include <filesystem>

#include "base/files.h"
#include "res/strings_document.h"
#include "support/bytes.h"
#include "support/temp_dir.h"

namespace {

const std::string kHeader = "Qiv Varno Attribute File 100\r\n";
const std::string kText = "one\r\ntwo";
// Offsets into `kText`: 3 is the "\r" that ends "one", and 5 is where "two" begins.
const Marks kMarks{{kFirstLineMark, 3}, {{5, "tw"}}};
// The bytes that `kMarks` must give: the header, a 16-bit count and 32-bit offsets of the line
// marks, then the count of text marks, each an offset and its text. The first line's mark is
// stored as -2, since no line end comes before that line.
const std::string kImage = kHeader + Le16({2}) + Le32({-2, 3}) + Le16({1}) + Le32({5}) + Nul("tw");

bool Agree() {
    return true;
}
bool Decline() {
    return false;
}

// "txt", "c" and an empty extension give way to ATR, while "html" is kept and ATR added. The dot
// in the folder "/v1.0" does not count as one of the name. A text that itself ends in ".atr" gets
// no attribute file.
TEST(AttributeFile, IsNamedAfterTheFileNameAlone) {
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"/d/readme", "/d/readme.ATR"}, {"/d/a.html", "/d/a.html.ATR"}, {"/d/a.c", "/d/a.ATR"},
        {"/d/a.txt", "/d/a.ATR"},       {"/d/a.", "/d/a.ATR"},          {"/v1.0/a", "/v1.0/a.ATR"},
        {"/d/a.atr", std::nullopt},
    };
    for (const auto& [text, name] : cases) EXPECT_EQ(MakeAttributeFileName(text), name);
}

// Each write passes `Decline` and still succeeds, so neither a new file nor the replacing or
// removing of our own needs consent.
TEST(AttributeFile, HoldsTheMarksThatTheOptionsAskFor) {
    const TempDir folder;
    const std::string path = folder.Path("a.txt");
    EXPECT_TRUE(WriteAttributeFile(path, kMarks, {false, false}, Decline).done);
    EXPECT_EQ(ReadAttributeFile(path, kText).marks, Marks());

    EXPECT_TRUE(WriteAttributeFile(path, kMarks, {}, Decline).done);
    EXPECT_EQ(folder.Read("a.ATR"), kImage);
    EXPECT_EQ(ReadAttributeFile(path, kText).marks, kMarks);

    EXPECT_TRUE(WriteAttributeFile(path, kMarks, {false, true}, Decline).done);
    EXPECT_EQ(ReadAttributeFile(path, kText).marks, Marks({}, kMarks.textMarks));

    // Without marks the file is removed, not left behind empty.
    EXPECT_TRUE(WriteAttributeFile(path, {}, {}, Decline).done);
    EXPECT_FALSE(FileExists(folder.Path("a.ATR")));
}

TEST(AttributeFile, OneThatDoesNotFitTheTextGivesNoMarks) {
    // Line marks come first: offset 4 is the "\n" inside a line end, -1 is no position, and 101
    // marks are too many although each offset is valid. Then text marks: offset 8 is the size of
    // `kText`, -1 lies before it, and the last two have an empty text and one of 81 bytes.
    std::vector<std::string> bodies = {
        Le16({1}) + Le32({4}) + Le16({0}),
        Le16({1}) + Le32({-1}) + Le16({0}),
        Le16({101}) + Repeat(Le32({3}), 101) + Le16({0}),
        Le16({0, 1}) + Le32({8}) + Nul("x"),
        Le16({0, 1}) + Le32({-1}) + Nul("x"),
        Le16({0, 1}) + Le32({0}) + Nul(""),
        Le16({0, 1}) + Le32({0}) + Nul(Repeat("x", 81)),
    };
    const std::string body = kImage.substr(kHeader.size());
    // Adds the good body cut off at each length, from nothing after the header up to one byte
    // short.
    for (std::size_t size = 0; size < body.size(); ++size) bodies.push_back(body.substr(0, size));

    for (const std::string& damaged : bodies) {
        const StoredMarks stored = ParseAttributes(kHeader + damaged, kText);
        EXPECT_EQ(stored.error, Str::AttributeMismatch) << testing::PrintToString(damaged);
        EXPECT_EQ(stored.marks, Marks());
    }
}

TEST(AttributeFile, AForeignFileIsReplacedOnlyWithConsent) {
    const TempDir folder;
    const std::string path = folder.Path("a.txt");
    folder.Write("a.ATR", "foreign");
    // A file without our header is no error on reading; it simply has no marks for us.
    EXPECT_EQ(ReadAttributeFile(path, kText).error, std::nullopt);
    // With no marks to store, the foreign file stays even though the answer would be yes; the
    // check of its content below covers this write too.
    EXPECT_TRUE(WriteAttributeFile(path, {}, {}, Agree).done);
    EXPECT_FALSE(WriteAttributeFile(path, kMarks, {}, Decline).done);
    EXPECT_EQ(folder.Read("a.ATR"), "foreign");

    EXPECT_TRUE(WriteAttributeFile(path, kMarks, {}, Agree).done);
    EXPECT_EQ(folder.Read("a.ATR"), kImage);
}

// The marks hold bytes of the text, so no one may read them who may not read the text.
TEST(AttributeFile, LetsNoOneReadThemWhoMayNotReadTheText) {
    namespace fs = std::filesystem;
    const TempDir folder;
    const std::string path = folder.Write("a.txt", kText);
    fs::permissions(path, fs::perms{0600});
    // The second pair starts with an attribute file that is open to more users than its text, so
    // replacing it must narrow the permissions and not carry 0664 over.
    fs::permissions(folder.Write("b.txt", kText), fs::perms{0640});
    fs::permissions(folder.Write("b.ATR", kImage), fs::perms{0664});
    // A folder's default list: user 4321 may read and write what is made in it.
    const std::string inherited = Le32({2}) + Le16({1, 6}) + Le32({-1}) + Le16({2, 6}) +
                                  Le32({4321}) + Le16({4, 4}) + Le32({-1}) + Le16({16, 6}) +
                                  Le32({-1}) + Le16({32, 4}) + Le32({-1});
    // Where the file system has no access lists, the permissions alone are checked.
    const bool lists = setxattr(folder.Path().c_str(), "system.posix_acl_default", inherited.data(),
                                inherited.size(), 0) == 0;

    // The default list was set after the files above were made, so what these writes create in the
    // folder is what would inherit it.
    EXPECT_TRUE(WriteAttributeFile(path, kMarks, {}, Agree).done);
    EXPECT_TRUE(WriteAttributeFile(folder.Path("b.txt"), kMarks, {}, Agree).done);
    EXPECT_EQ(fs::status(folder.Path("a.ATR")).permissions(), fs::perms{0600});
    EXPECT_EQ(fs::status(folder.Path("b.ATR")).permissions(), fs::perms{0640});
    for (const char* name : {"a.ATR", "b.ATR"}) {
        // A size of 0 asks for the length alone; a negative result means that the file has no
        // access list of its own.
        EXPECT_TRUE(!lists ||
                    getxattr(folder.Path(name).c_str(), "system.posix_acl_access", nullptr, 0) < 0)
            << name;
    }
}

TEST(AttributeFile, FailuresAreReportedAndSpareTheText) {
    const TempDir folder;
    const std::string path = folder.Write("a.txt", kText);
    // The attribute name leads to the text itself: writing through the link would destroy the
    // text.
    std::filesystem::create_symlink(path, folder.Path("a.ATR"));
    EXPECT_EQ(WriteAttributeFile(path, kMarks, {}, Agree).error, Str::AttributeNameTaken);
    EXPECT_EQ(folder.Read("a.txt"), kText);

    // Makes "b.ATR" a folder, which can be neither read nor replaced as a file.
    folder.Write("b.ATR/inside", "");
    EXPECT_EQ(ReadAttributeFile(folder.Path("b"), kText).error, Str::AttributeReadFailed);
    EXPECT_EQ(WriteAttributeFile(folder.Path("b"), kMarks, {}, Agree).error,
              Str::AttributeCreateFailed);
}

}  // namespace
