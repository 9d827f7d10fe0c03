// Keeps the user's operations while recording is on, and plays them back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/command_ids.h"
#include "base/language.h"
#include "custom/model/recording.h"

// The windows' side of recording and playback.
class RecorderHost {
public:
    virtual ~RecorderHost() = default;

    // Runs one record to completion. False ends the playback.
    virtual bool Replay(const OperationRecord& record) = 0;
    // Recording or playing began or ended, or the count changed.
    virtual void OnRecorderChanged() = 0;
    virtual void OnBufferFull() = 0;
    // There was nothing to play, a playback was running already, or a record was refused.
    virtual void OnPlaybackRefused() = 0;
};

class COperationRecorder {
public:
    void SetHost(RecorderHost* host) { host_ = host; }

    void StartRecording();
    void StopRecording();
    bool IsRecording() const { return recording_; }
    int Count() const { return buffer_.Count(); }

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
    // For a handler whose block is too short or holds values that its dialog would refuse: it
    // beeps, and the playback goes on with the next record. The handler must have changed nothing.
    void RejectReplayedRecord();

    // The operation file last saved or loaded; empty after a new recording or a failed load.
    const std::string& Name() const { return name_; }
    // A file that cannot be loaded leaves the buffer as it is.
    bool LoadMacro(const std::string& name);
    // Ends the recording, and writes it. Nothing when it is written, else the message of the
    // failure, which names the file where it holds "%1".
    [[nodiscard]] std::optional<Message> SaveMacroFile(const std::string& name,
                                                       const std::string& comment);

private:
    void Tell(void (RecorderHost::*event)()) const;

    RecorderHost* host_ = nullptr;
    Recording buffer_;
    std::string name_;
    bool recording_ = false;
    bool playing_ = false;
    std::string_view replayData_;
};

extern COperationRecorder g_operationRecorder;
