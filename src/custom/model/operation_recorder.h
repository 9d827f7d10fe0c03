// Keeps the user's operations while recording is on, and plays them back.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/command_ids.h"

// The numbers are stored in operation files.
enum class OperationKind : int {
    KeyHome = 16,  // the id of a key holds `kRecordedShift` and `kRecordedCtrl`
    KeyEnd = 17,
    KeyPageUp = 18,
    KeyPageDown = 19,
    KeyRight = 20,
    KeyLeft = 21,
    KeyDown = 22,
    KeyUp = 23,
    KeyInsert = 24,
    KeyEscape = 25,
    TextCommand = 256,
    TypedText = 272,
    Deletion = 288,
    FindReplace = 304,
    FindBox = 305,
    FrameCommand = 512,
};

inline constexpr int kRecordedShift = 1;
inline constexpr int kRecordedCtrl = 2;

struct OperationRecord {
    OperationKind kind;
    int id = 0;  // for the two command kinds, the command's own id rather than its stored index
    std::string_view data;
};

// The windows' side of recording and playback.
class RecorderHost {
public:
    virtual ~RecorderHost() = default;

    // Runs one record to completion. False ends the playback.
    virtual bool Replay(const OperationRecord& record) = 0;
    // Recording or playing began or ended, or the count changed.
    virtual void OnRecorderChanged() = 0;
    virtual void OnBufferFull() = 0;
    // There was nothing to play, a playback was running already, or a record was rejected.
    virtual void OnPlaybackRefused() = 0;
};

class COperationRecorder {
public:
    static constexpr std::size_t kBufferSize = 61440;

    void SetHost(RecorderHost* host) { host_ = host; }

    void StartRecording();
    void StopRecording();
    bool IsRecording() const { return recording_; }
    int Count() const { return count_; }

    // Every recordable handler calls one of these; they do nothing unless recording is on.
    void RecordOperation(OperationKind kind, int id, std::string_view data = {});
    void RecordTextCommand(Cmd id, std::string_view data = {});
    void RecordFrameCommand(Cmd id, std::string_view data = {});

    // Plays the records in the buffer.
    void Play();
    // Loads the operation file of that name into the buffer, and plays it.
    void Play(const std::string& name);
    bool IsPlaying() const { return playing_; }

    // The replay channel. While `IsPlaying`, a handler takes its values from here instead of
    // asking.
    std::string_view ReplayData() const { return replayData_; }
    // For a handler whose block is too short or holds values that its dialog would refuse: playback
    // stops with a beep. The handler must have changed nothing.
    void RejectReplayedRecord();

private:
    RecorderHost* host_ = nullptr;
    std::string records_;
    int count_ = 0;
    bool recording_ = false;
    bool playing_ = false;
    std::string_view replayData_;
};

extern COperationRecorder g_operationRecorder;
