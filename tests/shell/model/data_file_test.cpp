/*
 * Builds data files from their blocks in order and checks how CDataFile hands each block to its
 * owner and writes it back. Four NumberBlocks are registered in the fixture, while customization,
 * colours and popup commands go to globals. The constants grow from one another, so a test can
 * stop a file after a chosen block. Since the globals outlive a test, the fixture resets those it
 * depends on.
 */
#include "shell/model/data_file.h"

#include <gmock/gmock.h>

#include "base/color.h"
#include "res/strings_shell.h"
#include "shell/model/customize_data.h"
#include "shell/model/popup_menu_list.h"
#include "support/bytes.h"
#include "support/temp_dir.h"

namespace {

using testing::ElementsAre;

// Stands in for the blocks of the text editor.
struct NumberBlock : DataBlock {
    // Save writes 32 bits at all times; reading follows the width of the layout being read.
    void Save(ByteWriter& writer) const override { writer.I32(number); }
    // Reads past the number without keeping it, so a whole file can be checked before any owner
    // changes.
    void Validate(ByteReader& reader, IntWidth width) const override { reader.Int(width); }
    void Load(ByteReader& reader, IntWidth width) override { number = reader.Int(width); }

    int number = 0;
};

// A kind, four texts and four numbers; the last number lands outside the part that a tool shares
// with the run history.
std::string Tool(long kind, const std::string& title) {
    return Le32({kind}) + Nul(title) + Nul("/bin/cc") + Nul("$f") + Nul("/src") +
           Le32({0, 1, 0, 1});
}

// One run history entry, three tools and three toolbar commands, each list led by its count. The
// tool of kind 2 is a separator, and so is the 0 in the toolbar.
const std::string kCustomization = Le32({1}) + Nul("ls") + Nul("-l") + Nul("/") + Le32({1, 0, 1}) +
                                   Le32({3}) + Tool(0, "First") + Tool(2, "-") + Tool(1, "Third") +
                                   Le32({3, 194, 0, 57668});
const std::string kUpToColors = Le32({11, 12}) + kCustomization + Le32({13});
// Sixteen colours of four bytes each, then the last registered block; a popup list may follow.
const std::string kUpToPopup = kUpToColors + Repeat(Le32({0x123456}), 16) + Le32({14});

class DataFileTest : public testing::Test {
protected:
    DataFileTest() {
        g_customizeData = {};
        g_popupMenuList = {};
        // Blocks are registered before the first load. They are declared ahead of file_, so they
        // are also destroyed after it.
        file_.Register(DataSlot::PrintLayout, blocks_[0]);
        file_.Register(DataSlot::SearchContext, blocks_[1]);
        file_.Register(DataSlot::ExtractLines, blocks_[2]);
        file_.Register(DataSlot::FreeConversion, blocks_[3]);
    }
    ~DataFileTest() override { g_customizeData = {}; }

    static std::string Framed(const std::string& blocks) {
        // The leading size counts its own four bytes.
        return Le32({std::ssize(blocks) + 4}) + blocks;
    }
    std::optional<Message> Load(const std::string& bytes) {
        return file_.Load(dir_.Write("in.DAT", bytes));
    }

    TempDir dir_;
    NumberBlock blocks_[4];
    CDataFile file_;
};

TEST_F(DataFileTest, GivesEachOwnerItsBlockAndWritesThemBack) {
    const std::string bytes = Framed(kUpToPopup + Le32({2, -1, 57634}));
    EXPECT_FALSE(Load(bytes));
    EXPECT_THAT(g_customizeData.runHistory, ElementsAre(RunHistoryEntry{"ls", "-l", "/", 1, 0, 1}));
    EXPECT_EQ(g_customizeData.tools.at(2),
              (UserToolEntry{{"/bin/cc", "$f", "/src", 0, 1, 0}, ToolKind::Operation, "Third", 1}));
    // The separator takes no command, so the second command belongs to the third tool and the
    // third command has no name.
    EXPECT_EQ(g_customizeData.GetUserToolName(kUserToolCommands[1]), "Third");
    EXPECT_EQ(g_customizeData.GetUserToolName(kUserToolCommands[2]), "");
    EXPECT_THAT(g_customizeData.toolbarLayout,
                ElementsAre(Cmd::FindBox, kToolbarSeparator, Cmd::ContextHelp));
    EXPECT_THAT(g_popupMenuList.commands, ElementsAre(kPopupSeparator, Cmd::Copy));
    // No test resets the colours, so this value stays after the fixture is gone.
    EXPECT_EQ(g_customColors.back(), 0x123456U);

    EXPECT_FALSE(file_.Save(dir_.Path("out.DAT")));
    EXPECT_EQ(dir_.Read("out.DAT"), bytes);
}

TEST_F(DataFileTest, AFileMayEndAfterAnyOptionalBlock) {
    // Three 16-bit numbers, six bytes in all: the size and the first two blocks. The toolbar keeps
    // its default of 21 entries.
    EXPECT_FALSE(Load(Le16({6, 1, 2})));
    EXPECT_EQ(blocks_[1].number, 2);
    EXPECT_EQ(g_customizeData.toolbarLayout.size(), 21U);

    // A count of -1 is accepted and gives an empty toolbar. The popup list is not in the file, so
    // its six defaults stay.
    EXPECT_FALSE(Load(Framed(Le32({11, 12, -1, -1, -1}))));
    EXPECT_TRUE(g_customizeData.toolbarLayout.empty());
    EXPECT_EQ(g_popupMenuList.commands.size(), 6U);
}

TEST_F(DataFileTest, ADamagedFileChangesNothing) {
    const std::string whole = kUpToPopup + Le32({0});
    // Among others: no second block, bytes beyond the stated size, and a file of exactly 61440
    // bytes (61436 + 4). Then come 21 tools, 51 toolbar entries and 31 popup commands, a text
    // without an end, and colours that stop one byte short of 64.
    for (const std::string& bytes : {
             std::string(),
             Framed(Le32({11})),
             Framed(whole) + "x",
             Framed(Padded(whole, 61436)),
             Le16({7, 1, 2}) + "x",
             Framed(Le32({11, 12, 0, 21}) + Repeat(Tool(0, "t"), 21) + Le32({0})),
             Framed(Le32({11, 12, 0, 0, 51}) + Repeat(Le32({0}), 51)),
             Framed(Le32({11, 12, 1}) + "no end"),
             Framed(kUpToColors + Repeat("c", 63)),
             Framed(kUpToPopup + Le32({31}) + Repeat(Le32({-1}), 31)),
         }) {
        EXPECT_EQ(Load(bytes), Str::InvalidDataFile) << bytes.size();
        // Most of these files start with a valid 11, so a 0 here shows that nothing is handed out
        // before the whole file has passed.
        EXPECT_EQ(blocks_[0].number, 0);
        EXPECT_TRUE(g_customizeData.tools.empty());
    }
    EXPECT_FALSE(file_.Load(dir_.Path("missing.DAT")));
    EXPECT_EQ(file_.Load(dir_.Path()), Str::FailedToReadDataFile);
}

TEST_F(DataFileTest, WritesNoFileThatItCouldNotRead) {
    const std::string path = dir_.Write("out.DAT", "old");
    // One text that fills the size limit by itself, so nothing is written and the old file stays.
    g_customizeData.runHistory = {{Repeat("x", 61440)}};
    EXPECT_EQ(file_.Save(path), Str::FailedToWriteDataFile);
    EXPECT_EQ(dir_.Read("out.DAT"), "old");
}

TEST(RunHistoryTest, KeepsTheLastTwentyDistinctEntries) {
    CCustomizeData data;
    // These are 21 entries, so the first one, "0", falls out.
    for (int i = 0; i <= 20; ++i) data.AddToRunHistory({"cc", std::to_string(i)});
    // A repeated entry moves to the front instead of being added, which keeps the size at 20 and
    // "1" at the end.
    data.AddToRunHistory({"cc", "5"});
    ASSERT_EQ(data.runHistory.size(), 20U);
    EXPECT_EQ(data.runHistory.front().arguments, "5");
    EXPECT_EQ(data.runHistory.back().arguments, "1");
}

}  // namespace
