/*
 * Walks the static menu and command tables and checks them against each other. CheckMenu descends
 * through each popup, looks up the row of every item and gathers repeated mnemonics, which
 * MnemonicClashes returns for one language. The command tests go over AllCommands() and confirm
 * that lookup by id, texts, icons and numbered ranges agree.
 */
#include <gmock/gmock.h>

#include <cctype>
#include <set>
#include <string>

#include "base/files.h"
#include "res/commands.h"
#include "res/menus.h"

namespace {

using Language = const char* Phrase::*;

char Mnemonic(const std::string& text) {
    // The letter is upper-cased, so "&s" and "&S" clash. A trailing '&' gives '\0' as well, since
    // reading a string at its size yields that character.
    const size_t at = text.find('&');
    return at == std::string::npos ? '\0' : static_cast<char>(std::toupper(text[at + 1]));
}

// These items keep their row in the table but are excused from having a mnemonic.
bool HoldsPlaceOfList(Cmd id) {
    return id == Cmd::RecentFile1 || id == Cmd::FrequentDir1 || id == Cmd::UserTool1;
}

// Collects the texts whose mnemonic an earlier item of the same popup has already.
void CheckMenu(const MenuLayout& items, Language language, std::set<std::string>& clashes) {
    // A new set for each call, so a letter may recur in another popup; clashes is shared by the
    // whole descent.
    std::set<char> taken;
    for (const MenuItem& item : items) {
        if (item.IsSeparator()) continue;
        const CommandInfo* row = FindCommandInfo(item.id);
        // A failed ASSERT leaves only this call; the callers go on with their next item.
        ASSERT_TRUE(item.IsPopup() || row != nullptr) << static_cast<int>(item.id);
        if (HoldsPlaceOfList(item.id)) continue;
        const std::string text = (item.IsPopup() ? item.title : row->text).*language;
        EXPECT_NE(Mnemonic(text), '\0') << text;
        // Only the later item is recorded: if two items use T, the first one's text never shows up
        // in the result.
        if (!taken.insert(Mnemonic(text)).second) clashes.insert(text);
        // An item without subitems passes an empty list, which ends the descent.
        CheckMenu(item.items, language, clashes);
    }
}

std::set<std::string> MnemonicClashes(Language language) {
    MenuLayout htmlMenus = TextMenus();
    htmlMenus.push_back(TagMenu());
    std::set<std::string> clashes;
    // The tag menu is checked along with the text menus, as one menu bar in which their titles
    // must not clash.
    for (const MenuLayout& menus : {NoDocumentMenus(), htmlMenus, HtmlVisualMenus()})
        CheckMenu(menus, language, clashes);
    return clashes;
}

TEST(Menus, EveryItemHasARowAndAMnemonicOfItsOwn) {
    EXPECT_THAT(MnemonicClashes(&Phrase::japanese), testing::IsEmpty());
    // These share their letter by long habit; pressing it again moves on to them.
    EXPECT_THAT(MnemonicClashes(&Phrase::english),
                testing::UnorderedElementsAre("Inser&t", "Select &All", "Tab -> &Space", "C&lear",
                                              "Repea&t", "&Reset Button..."));
}

TEST(Commands, EveryRowIsFoundAndSpeaksBothLanguages) {
    for (const CommandInfo& row : AllCommands()) {
        SCOPED_TRACE(row.text.english);
        // Comparing addresses also proves the ids unique, because of two rows with one id at most
        // one could be found.
        EXPECT_EQ(FindCommandInfo(row.id), &row);
        for (const Phrase& phrase : {row.text, row.prompt}) {
            // An English text must not be empty, while a Japanese one may be, as long as it is not
            // null.
            EXPECT_STRNE(phrase.english, "");
            EXPECT_NE(phrase.japanese, nullptr);
        }
    }
    EXPECT_EQ(FindCommandInfo(Cmd::None), nullptr);
    EXPECT_EQ(FindCommandInfo(Cmd{65000}), nullptr);
}

TEST(Commands, EachButtonHasAPictureOfItsOwnAndAToolTip) {
    const std::string folder = ICON_FOLDER;
    std::set<std::string> pictures;
    for (const CommandInfo& row : AllCommands()) {
        if (row.icon == nullptr) continue;
        const FileContent picture = ReadFile(folder + row.icon + ".svg", 65'536);
        EXPECT_FALSE(picture.error) << row.icon;
        EXPECT_THAT(row.prompt.english, testing::HasSubstr("\n"));
        // The set holds file contents, so two icons with equal bytes count once and the total
        // falls below 96.
        pictures.insert(picture.bytes);
    }
    EXPECT_EQ(pictures.size(), 59U + 37U);  // the main toolbar's commands and the tag commands
}

TEST(Commands, RangesAreNumberedFromOne) {
    for (const CommandRange range :
         {kRecentFileCommands, kFrequentDirCommands, kUserToolCommands}) {
        for (int i = 0; i < range.count; ++i) ASSERT_NE(FindCommandInfo(range[i]), nullptr);
    }
    // The index starts at 0 and the name at 1, so index 19 is "User Tool20".
    EXPECT_STREQ(FindCommandInfo(kUserToolCommands[19])->text.english, "User Tool20");
    EXPECT_STREQ(FindCommandInfo(kFrequentDirCommands[0])->icon, "directory_1");
}

}  // namespace
