/*
 * Takes the recorder through recording, saving, loading and playing back, with sound, damaged and
 * old files. The fixture is itself the recorder's host: a replayed record arrives in Replay(),
 * which logs it in played before onReplay decides whether playback goes on. Record() and File()
 * build the 32-bit layout by hand, OldRecord() and OldFile() the 16-bit one, so expected bytes do
 * not come from the code under test. Before a test body runs, the constructor points two global
 * paths at a fresh temporary folder, where the macro files are written and looked up.
 */
#include "custom/model/operation_recorder.h"

#include <gmock/gmock.h>

#include <unistd.h>

#include <filesystem>
#include <functional>

#include "custom/model/operation_files.h"
#include "res/strings.h"
#include "shell/model/program_paths.h"
#include "support/bytes.h"
#include "support/temp_dir.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;

// A record is three integers, kind, id and data length, followed by the data: 12 bytes of header
// here, 6 in the old layout.
std::string Record(long kind, long id, const std::string& data = "") {
    return Le32({kind, id, std::ssize(data)}) + data;
}
std::string OldRecord(long kind, long id, const std::string& data = "") {
    return Le16({kind, id, std::ssize(data)}) + data;
}
// The first integer is the offset of the records: 16 bytes for four integers, the comment and its
// NUL. The comment "note" gives 4 + 17 = 21.
std::string File(const std::string& records, long count, const std::string& comment = "") {
    return Le32({std::ssize(comment) + 17, std::ssize(records), count, 200}) + Nul(comment) +
           records;
}
// Four 16-bit integers and the NUL make 9 bytes instead of 17.
std::string OldFile(const std::string& records, long count, const std::string& comment = "") {
    return Le16({std::ssize(comment) + 9, std::ssize(records), count, 1540}) + Nul(comment) +
           records;
}

class Recorder : public testing::Test, public RecorderHost {
protected:
    Recorder() {
        // The paths are globals that outlive a test, and one test moves them to a subfolder, so
        // they are set anew for each.
        g_ownFilesDirectory = dir.Path();
        g_programDataFilePath = dir.Path("varno.DAT");
        recorder.SetHost(this);
    }

    bool Replay(const OperationRecord& record) override {
        // Logged before onReplay is asked, so a record that ends the playback is in the list as
        // well.
        played.emplace_back(static_cast<int>(record.kind), record.id, recorder.ReplayData());
        return onReplay(record);
    }
    void OnRecorderChanged() override {}
    void OnBufferFull() override { ++fullCount; }
    void OnPlaybackRefused() override { ++refusals; }

    // Recording is still on when this returns. Tests that play or add records afterwards build on
    // that.
    void Type(std::initializer_list<std::string> texts) {
        recorder.StartRecording();
        for (const std::string& text : texts)
            recorder.RecordOperation(OperationKind::TypedText, 0, text);
    }

    TempDir dir;
    COperationRecorder recorder;
    std::function<bool(const OperationRecord&)> onReplay = [](auto&) { return true; };
    std::vector<std::tuple<int, int, std::string>> played;
    int fullCount = 0;
    int refusals = 0;
};

TEST_F(Recorder, WritesNoOperationFileThroughAnotherUsersLink) {
    // Only root may give a file to another user, which the setup below does with lchown().
    if (geteuid() != 0) GTEST_SKIP() << "needs root to give a link another owner";
    const std::string victim = dir.Write("victim", "mine");
    std::filesystem::permissions(dir.Path(), std::filesystem::perms{0777});
    std::filesystem::create_symlink(victim, dir.Path("run.mac"));
    // Changes the owner of the link itself; chown() would follow it and change the victim.
    ASSERT_EQ(lchown(dir.Path("run.mac").c_str(), 65533, 65533), 0);
    EXPECT_EQ(recorder.SaveMacroFile("run", ""), Str::LinkNotFollowed);
    EXPECT_EQ(dir.Read("victim"), "mine");
    // With the link gone the same save succeeds, so it was the link that stopped the first one and
    // not the folder or the name.
    std::filesystem::remove(dir.Path("run.mac"));
    EXPECT_EQ(recorder.SaveMacroFile("run", ""), std::nullopt);
}

TEST_F(Recorder, WritesCommandsAsTableIndexesAndPlaysThemBack) {
    recorder.RecordTextCommand(Cmd::Cut);  // not recording yet
    recorder.StartRecording();
    recorder.RecordOperation(OperationKind::KeyRight, kRecordedShift);
    recorder.RecordTextCommand(Cmd::DosToAnsi);
    recorder.RecordFrameCommand(Cmd::FileSaveAs, Nul("/a"));
    recorder.RecordFrameCommand(Cmd::FileList);
    recorder.RecordFrameCommand(Cmd::About);
    ASSERT_EQ(recorder.SaveMacroFile("run", "note"), std::nullopt);
    EXPECT_FALSE(recorder.IsRecording());
    // The command recorded before StartRecording() is absent. Commands are stored as table
    // indexes, DosToAnsi as 58 under kind 256 and FileSaveAs as 11 under kind 512, while the key
    // keeps its id.
    EXPECT_EQ(dir.Read("run.mac"),
              File(Record(20, 1) + Record(256, 58) + Record(512, 11, Nul("/a")) + Record(512, 64) +
                       Record(512, 65),
                   5, "note"));

    // Replaces the records in memory, so what is played next can only come from the file. Playback
    // turns the indexes back into command ids, 58 into 32923, and "RUN" finds run.mac.
    Type({"other"});
    recorder.Play("RUN");
    EXPECT_THAT(played, ElementsAre(FieldsAre(20, 1, ""), FieldsAre(256, 32923, ""),
                                    FieldsAre(512, 57604, Nul("/a")), FieldsAre(512, 32963, ""),
                                    FieldsAre(512, 32789, "")));
}

TEST_F(Recorder, StopsAtTheFirstRecordThatDoesNotFit) {
    // Fills the buffer of 61440 bytes to the last one: two headers of 12 bytes and a text of 61440
    // - 24. The next record, even without data, has no room; it is dropped, recording ends and the
    // host is told once.
    Type({std::string(61440 - 24, 'a'), ""});
    EXPECT_TRUE(recorder.IsRecording());
    recorder.RecordTextCommand(Cmd::Cut);
    EXPECT_FALSE(recorder.IsRecording());
    EXPECT_EQ(fullCount, 1);
    // The comment does not count against the buffer, so a full recording with 100 characters of
    // comment still loads.
    ASSERT_EQ(recorder.SaveMacroFile("full", std::string(100, 'c')), std::nullopt);
    EXPECT_TRUE(recorder.LoadMacro("full"));
    EXPECT_EQ(recorder.Count(), 2);
}

TEST_F(Recorder, PlayingWhileRecordingAppendsTheRecordsOnce) {
    Type({std::string(500, 'a'), "b"});
    // Feeds each record back into the buffer that is being played. Playback must end with the two
    // records that were there at its start, or it would chase its own additions forever.
    onReplay = [&](const OperationRecord& record) {
        recorder.RecordOperation(record.kind, record.id, record.data);
        return true;
    };
    recorder.Play();
    EXPECT_EQ(played.size(), 2);
    EXPECT_EQ(recorder.Count(), 4);
}

TEST_F(Recorder, RefusesAnEmptyBufferANestedPlaybackAndARejectedRecordButGoesOn) {
    recorder.Play();
    EXPECT_EQ(refusals, 1);

    // A valid file, so the refusal of the nested Play() comes from the playback under way and not
    // from a failed load.
    dir.Write("other.mac", File(Record(24, 0), 1));
    Type({"a", "b", "c"});
    onReplay = [&](const OperationRecord& record) {
        if (record.data == "a") recorder.Play("other");
        if (record.data == "b") recorder.RejectReplayedRecord();
        return true;
    };
    recorder.Play();
    // One refusal for the empty buffer, one for the nested playback at "a" and one for the
    // rejected "b". None of them ends the run: all three records are played, and the buffer still
    // holds them and not those of "other".
    EXPECT_EQ(refusals, 3);
    EXPECT_EQ(played.size(), 3);
    EXPECT_EQ(recorder.Count(), 3);

    // Returning false stops after the first record, so played grows from 3 to 4, and this does not
    // count as a refusal.
    onReplay = [](auto&) { return false; };
    recorder.Play();
    EXPECT_EQ(played.size(), 4);
    EXPECT_EQ(refusals, 3);
    EXPECT_FALSE(recorder.IsPlaying());
}

TEST_F(Recorder, WidensOldFiles) {
    const std::string fontTail = std::string("\1\0\0\x80\3\2\1\x31", 8) + Padded("Face", 32);
    const std::string tabs16 = Repeat(Le16({7}), 20), tabs32 = Repeat(Le32({7}), 20);
    const std::string texts = Nul("a") + Nul("bc");
    // Integers inside the data grow to 32 bits while strings and font bytes are copied, and the
    // length follows: {-1, 2} with "ab" goes from 7 bytes to 11. Integers in the data keep their
    // sign, but the id 65535 stays 65535. Command ids become table indexes, and two ids may share
    // one, as 59146 and 57616 share 34. Command 32813 comes in a short and a long form.
    const std::pair<std::string, std::string> cases[] = {
        {OldRecord(272, 0, "text"), Record(272, 0, "text")},
        {OldRecord(288, 65535), Record(288, 65535)},
        {OldRecord(512, 59146), Record(512, 34)},
        {OldRecord(512, 57608), Record(512, 32)},
        {OldRecord(512, 57616), Record(512, 34)},
        {OldRecord(256, 112), Record(256, 48)},
        {OldRecord(256, 117, Le16({-1, 2}) + Nul("ab")),
         Record(256, 53, Le32({-1, 2}) + Nul("ab"))},
        {OldRecord(304, 0, Le16({1, 2, 3, 4, 5, 6}) + texts),
         Record(304, 0, Le32({1, 2, 3, 4, 5, 6}) + texts)},
        {OldRecord(512, 32784, Le16({1, 2}) + texts + Le16({3, 4})),
         Record(512, 5, Le32({1, 2}) + texts + Le32({3, 4}))},
        {OldRecord(512, 32777, Le16({2}) + Nul("n")), Record(512, 1, Le32({2}) + Nul("n"))},
        {OldRecord(512, 32778, Repeat(Le16({9}), 11)), Record(512, 2, Repeat(Le32({9}), 11))},
        {OldRecord(512, 32779, Repeat(Le16({9}), 10)), Record(512, 3, Repeat(Le32({9}), 10))},
        {OldRecord(512, 32780, Le16({10, 0, 0, 0, 400}) + fontTail),
         Record(512, 4, Le32({10, 0, 0, 0, 400}) + fontTail)},
        {OldRecord(512, 32813, Le16({1, 0})), Record(512, 6, Le32({1, 0}))},
        {OldRecord(512, 32813, Le16({1, 0, 1, 0, 1, 1}) + tabs16 + Le16({1}) + Nul(".")),
         Record(512, 6, Le32({1, 0, 1, 0, 1, 1}) + tabs32 + Le32({1}) + Nul("."))},
        {OldRecord(512, 32791, Repeat(Le16({5}), 18) + fontTail + texts),
         Record(512, 35, Repeat(Le32({5}), 18) + fontTail + texts)},
        {OldRecord(512, 57601, Nul("/p") + Le16({1})), Record(512, 7, Nul("/p") + Le32({1}))},
    };
    for (const auto& [old, widened] : cases) {
        const auto recording = LoadMacroFile(dir.Write("old.mac", OldFile(old, 1, "c")));
        ASSERT_TRUE(recording) << testing::PrintToString(old);
        EXPECT_EQ(recording->Bytes(), widened);
    }
}

TEST_F(Recorder, KeepsItsRecordsWhenAFileIsDamaged) {
    const std::string key = Record(20, 0);
    // Each entry breaks one rule. The count 65537 would look like the correct 1 if cut to 16 bits.
    // A text of 61429 bytes with its header makes 61441, one more than the buffer holds. The
    // header size 18 does not match its empty comment. The 5121 old records take only 30726 bytes
    // in the file but would widen to 61452.
    const std::string damaged[] = {
        "",
        File(key, 2),
        File(key + key, 1),
        File(key, 65537),
        File(key + key, 2).substr(0, 17 + 12),
        File(Le32({272, 0, -1}), 1),
        File(Record(272, 0, std::string(61429, 'a')), 1),
        File(key, 1, std::string(101, 'c')),
        Le32({18, 12, 1, 200}) + Nul("") + "x" + key,
        OldFile(OldRecord(20, 0), 2),
        OldFile(OldRecord(512, 32780, "short"), 1),
        OldFile(Repeat(OldRecord(20, 0), 5121), 5121),
    };
    Type({"a", "b", "c"});
    // Saving also ends the recording. The three records stay in memory and must outlast every
    // failed load below.
    ASSERT_EQ(recorder.SaveMacroFile("good", ""), std::nullopt);
    for (const std::string& bytes : damaged) {
        dir.Write("bad.mac", bytes);
        recorder.Play("bad");
        EXPECT_EQ(recorder.Count(), 3) << testing::PrintToString(bytes.substr(0, 40));
        EXPECT_EQ(recorder.Name(), "");
    }
    EXPECT_TRUE(played.empty());
}

TEST_F(Recorder, ListsAtMostAHundredValidFilesButFindsAll) {
    dir.Write("a.MAC", OldFile("", 0, "old"));
    dir.Write("b.mac", "no header");
    dir.Write("c.txt", File("", 0));
    for (int i = 100; i < 205; ++i) dir.Write("m" + std::to_string(i) + ".mac", File("", 0));

    const std::vector<MacroListEntry> list = ListMacroFiles();
    // The entries are a.MAC and m100 to m198. The file without a header and the one with another
    // extension are left out, and m199 to m204 fall beyond the limit.
    ASSERT_EQ(list.size(), 100);
    EXPECT_THAT(list[0], FieldsAre("a", "old", dir.Path("a.MAC")));
    EXPECT_EQ(FindMacro(list, "M100"), &list[1]);
    EXPECT_EQ(FindMacro(list, "m204"), nullptr);
    // Looks in the folder and not in the list, so it finds a file that the list had no room for.
    EXPECT_TRUE(MacroExists("m204"));
}

// Whoever names a file, by key, tool or a call from outside, it is one of the program's own.
TEST_F(Recorder, PlaysOnlyFilesOfItsOwnFolder) {
    const TempDir outside;
    g_ownFilesDirectory = dir.Path("own");
    g_programDataFilePath = dir.Path("own/varno.DAT");
    const std::string file = File(Record(272, 0, "x"), 1);
    // Puts real files where "../x", "sub/x" and the outside paths lead, so those names are refused
    // for where they point and not because nothing is there.
    for (const char* path : {"x.mac", "own/sub/x.mac"}) dir.Write(path, file);
    outside.Write("x.mac", file);
    for (const std::string& name :
         {std::string("../x"), std::string("../x.mac"), std::string("sub/x"), outside.Path("x"),
          outside.Path("x.mac"), std::string("*"), std::string(260, 'n')}) {
        recorder.Play(name);
        EXPECT_TRUE(played.empty()) << name;
        EXPECT_EQ(recorder.Name(), "") << name;
        EXPECT_EQ(MakeMacroPath(name), "") << name;
    }
}

TEST_F(Recorder, ChecksNewNames) {
    // An empty file is no valid macro, yet it occupies its name, in either case and with or
    // without the extension.
    dir.Write("Taken.mac", "");
    EXPECT_EQ(CheckMacroFileName("free"), MacroFileName::Free);
    EXPECT_EQ(CheckMacroFileName("taken"), MacroFileName::Taken);
    EXPECT_EQ(CheckMacroFileName("Taken.MAC"), MacroFileName::Taken);
    for (const std::string& name : std::vector<std::string>{"", "../a", std::string(250, 'n')})
        EXPECT_EQ(CheckMacroFileName(name), MacroFileName::Invalid) << name;
}

}  // namespace
