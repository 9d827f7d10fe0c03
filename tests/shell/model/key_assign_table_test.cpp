/*
 * Exercises the key table in memory and through the key file that g_keyFilePath names. Entry and
 * KeyFile build file images byte by byte, and KeyTableTest writes them into a temporary folder
 * before loading. A new table starts with the built-in keys; a valid file replaces them all, an
 * invalid one leaves them. An empty result from Load, Add or Save means success.
 */
#include "shell/model/key_assign_table.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "res/strings_shell.h"
#include "shell/model/program_paths.h"
#include "support/bytes.h"
#include "support/temp_dir.h"

namespace {

using testing::HasSubstr;
using enum KeyModifiers;

std::string Entry(long key, long kind, long modifiers, long id, std::string_view name = "") {
    // An entry is 276 bytes: 8 for key and kind, 4 for modifiers and id, and 264 for the name.
    return Le32({key, kind}) + Le16({modifiers, id}) + Padded(name, 264);
}

// The count is passed apart from the entries so that a test can make them disagree; the size
// counts the 12 bytes of the header.
std::string KeyFile(long count, const std::string& entries, long version = 200) {
    return Le32({12 + std::ssize(entries), count, version}) + entries;
}

class KeyTableTest : public testing::Test {
protected:
    KeyTableTest() { g_keyFilePath = dir_.Path("varno.key"); }

    std::optional<Message> Load(const std::string& bytes) {
        dir_.Write("varno.key", bytes);
        return table_.Load();
    }
    std::string MenuKey(Cmd id) const {
        const std::optional<KeyStroke> key = table_.GetPreferredKey(id);
        // An empty text stands for a command without a key to show.
        return key ? GetKeyText(*key) : "";
    }

    TempDir dir_;
    CKeyAssignTable table_;
};

TEST_F(KeyTableTest, AMenuShowsTheSimplestKey) {
    EXPECT_EQ(MenuKey(Cmd::Copy), "Ctrl+C");
    EXPECT_EQ(MenuKey(Cmd::Cut), "Ctrl+X");
    EXPECT_EQ(MenuKey(Cmd::TagWindow), "Ctrl+Shift+F5");
    EXPECT_EQ(MenuKey(Cmd::FindNext), "");
    // Cut has two keys to begin with, so deleting the preferred one uncovers the other.
    table_.Delete({'X', Ctrl}, KeyTarget::MenuCommand(Cmd::Cut));
    EXPECT_EQ(MenuKey(Cmd::Cut), "Shift+Delete");
    // F12 needs no modifier and so goes ahead of Shift+Delete, although it was added last.
    EXPECT_FALSE(table_.Add({FunctionKey(12), None}, KeyTarget::MenuCommand(Cmd::Cut)));
    EXPECT_EQ(MenuKey(Cmd::Cut), "F12");
}

TEST_F(KeyTableTest, RefusesATakenKeyAndAnEntryTooMany) {
    const KeyTarget target = KeyTarget::Operation("sort");
    EXPECT_EQ(table_.Add({FunctionKey(2), None}, target), Str::KeyAlreadyAssigned);
    // The table starts with 31 keys and holds 80, so 49 more fit and the next one is refused.
    for (KeyCode key = 1; key <= 80 - 31; ++key) EXPECT_FALSE(table_.Add({key, None}, target));
    EXPECT_EQ(table_.Add({'Q', Ctrl}, target), Str::TooManyKeyAssignments);

    EXPECT_FALSE(table_.Save());
    // 12 + 80 * 276 = 22092, a full table.
    EXPECT_EQ(dir_.Read("varno.key").size(), 22092U);
    CKeyAssignTable next;
    EXPECT_FALSE(next.Load());
    EXPECT_EQ(next.KeysOf(target).size(), 49U);
}

TEST_F(KeyTableTest, ReadsBothLayoutsAndWritesTheCurrentOne) {
    const std::string current =
        KeyFile(2, Entry('Q', 1, 3, 57665) + Entry(0x7B, 2, 0, 0, "tenletters"));
    // The old layout has 16-bit numbers and entries of 18 bytes with a 10-byte name: 6 + 2 * 18 =
    // 42, the size in front. "tenletters" fills its field, leaving no room for an end mark.
    const std::string old = Le16({42, 2, 1540, 'Q', 1, 3, 57665}) + Padded("", 10) +
                            Le16({0x7B, 2, 0, 0}) + "tenletters";
    for (const std::string& bytes : {current, old}) {
        // Back to the built-in keys, so that the second layout is not helped by what the first one
        // loaded.
        table_ = {};
        EXPECT_FALSE(Load(bytes));
        EXPECT_EQ(MenuKey(Cmd::Exit), "Ctrl+Shift+Q");
        EXPECT_EQ(MenuKey(Cmd::Copy), "");
        RemoveFile(g_keyFilePath);
        EXPECT_FALSE(table_.Save());
        EXPECT_EQ(dir_.Read("varno.key"), current);
    }
    // A file without entries is valid and empties the table.
    EXPECT_FALSE(Load(KeyFile(0, "")));
    EXPECT_EQ(MenuKey(Cmd::Exit), "");
}

TEST_F(KeyTableTest, AnInvalidFileLeavesTheBuiltInKeys) {
    // A missing file is no failure.
    EXPECT_FALSE(table_.Load());
    const std::string good = Entry('Q', 1, 1, 57665);
    // The cases are an empty file, counts that do not fit the entries, a stray byte inside and
    // then outside the stated size, an unknown version, 81 entries, kinds 0 and 4, and modifiers
    // 4.
    for (const std::string& bytes :
         {std::string(), KeyFile(2, good), KeyFile(-1, good), KeyFile(1, good + "x"),
          KeyFile(1, good) + "x", KeyFile(1, good, 201), KeyFile(81, Repeat(good, 81)),
          KeyFile(1, Entry('Q', 0, 1, 1)), KeyFile(1, Entry('Q', 4, 1, 1)),
          KeyFile(1, Entry('Q', 1, 4, 1))}) {
        EXPECT_EQ(Load(bytes), Str::InvalidKeyFile);
        EXPECT_EQ(MenuKey(Cmd::Copy), "Ctrl+C");
    }
    g_keyFilePath = dir_.Path("no/varno.key");
    EXPECT_EQ(table_.Save(), Str::FailedToWriteKeyFile);
}

TEST_F(KeyTableTest, DroppingTheKeysOfAnOperationSavesTheFile) {
    const std::string kept = Entry('A', 1, 1, 32803) + Entry('B', 2, 1, 0, "kept");
    Load(KeyFile(4, Entry('C', 2, 1, 0, "gone") + kept + Entry('D', 2, 1, 0, "Replaced")));
    // Names are matched without regard to case, so "replaced" removes the key of "Replaced".
    EXPECT_FALSE(table_.DeleteOperationKeys("replaced"));
    EXPECT_FALSE(
        table_.PurgeMissingOperations([](const std::string& name) { return name != "gone"; }));
    // Each of the two calls has dropped one entry and written the file; the two kept ones hold
    // their order.
    EXPECT_EQ(dir_.Read("varno.key"), KeyFile(2, kept));
}

TEST_F(KeyTableTest, ListsEveryCommandWithItsKeys) {
    const std::vector<std::string> operations = {Repeat("long", 10)};
    for (KeyCode key = 'D'; key <= 'W'; ++key) {
        EXPECT_FALSE(table_.Add({key, CtrlShift}, KeyTarget::Operation(operations[0])));
    }
    const std::string listing = table_.FormatListing(operations);
    EXPECT_THAT(listing, testing::StartsWith("--- Menu ---\r\nNew...                        \r\n"));
    EXPECT_THAT(listing, HasSubstr("\nCut                           Shift+Delete  Ctrl+X  \r\n"));
    EXPECT_THAT(listing, HasSubstr("\nUser Tool20 "));
    // A name is cut to 30 columns: seven times "long" is 28 and "lo" makes 30, directly followed
    // by the first key.
    EXPECT_THAT(listing,
                HasSubstr("--- Operation ---\r\n" + Repeat("long", 7) + "loCtrl+Shift+D  "));
    // Twenty keys from D to W were added, but the line ends after R, the fifteenth.
    EXPECT_THAT(
        listing,
        HasSubstr(
            "Ctrl+Shift+R  \r\n--- Others ---\r\nFind What                     Ctrl+F  \r\n"));
    // Three headings, 94 menu commands, one operation and six other lines.
    EXPECT_EQ(std::ranges::count(listing, '\n'), 3 + 94 + 1 + 6);
}

TEST(KeyStrokeTest, KeysThatTypeOrEditNeedAModifier) {
    // Shift alone does not do for a letter, since it still types one, but it does for Delete.
    EXPECT_FALSE(CanBeAssigned({'A', Shift}));
    EXPECT_TRUE(CanBeAssigned({'0', CtrlShift}));
    EXPECT_FALSE(CanBeAssigned({kKeyInsert, None}));
    EXPECT_TRUE(CanBeAssigned({kKeyDelete, Shift}));
    EXPECT_TRUE(CanBeAssigned({FunctionKey(10), None}));
}

}  // namespace
