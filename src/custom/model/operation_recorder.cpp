/*
 * Gathers operations in one buffer while recording is on, and replays that buffer through the
 * host. Handlers hand in what they did by the Record calls, and during a playback take their
 * values from ReplayData instead. LoadMacro and SaveMacroFile move the buffer from and to a file.
 * The host may be null: recording still works then, but a playback ends at its first record.
 */
#include "custom/model/operation_recorder.h"

#include "custom/model/operation_files.h"

COperationRecorder g_operationRecorder;

void COperationRecorder::StartRecording() {
    buffer_ = {};
    name_.clear();
    recording_ = true;
    Tell(&RecorderHost::OnRecorderChanged);
}

void COperationRecorder::StopRecording() {
    recording_ = false;
    Tell(&RecorderHost::OnRecorderChanged);
}

void COperationRecorder::RecordOperation(OperationKind kind, int id, std::string_view data) {
    if (!recording_) return;
    if (buffer_.Append({kind, id, data})) {
        Tell(&RecorderHost::OnRecorderChanged);
    } else {
        // The operation that did not fit is dropped, and those before it stay in the buffer.
        // Recording ends first, so IsRecording is already false when OnBufferFull runs.
        StopRecording();
        Tell(&RecorderHost::OnBufferFull);
    }
}

void COperationRecorder::RecordTextCommand(Cmd id, std::string_view data) {
    RecordOperation(OperationKind::TextCommand, static_cast<int>(id), data);
}

void COperationRecorder::RecordFrameCommand(Cmd id, std::string_view data) {
    RecordOperation(OperationKind::FrameCommand, static_cast<int>(id), data);
}

void COperationRecorder::Play() {
    if (playing_ || Count() == 0) return Tell(&RecorderHost::OnPlaybackRefused);

    // A copy, because replayed operations record themselves again while recording is on.
    const Recording played = buffer_;
    playing_ = true;
    Tell(&RecorderHost::OnRecorderChanged);
    for (const OperationRecord& record : played.Records()) {
        replayData_ = record.data;
        if (host_ == nullptr || !host_->Replay(record)) break;
    }
    // The view points into `played`, which is destroyed when this method returns.
    replayData_ = {};
    playing_ = false;
    Tell(&RecorderHost::OnRecorderChanged);
}

void COperationRecorder::Play(const std::string& name) {
    // During a playback the load is skipped, so the buffer and name stay, and Play() only reports
    // the refusal.
    if (playing_ || LoadMacro(name)) Play();
}

void COperationRecorder::RejectReplayedRecord() {
    Tell(&RecorderHost::OnPlaybackRefused);
}

bool COperationRecorder::LoadMacro(const std::string& name) {
    std::optional<Recording> loaded = LoadMacroFile(MakeMacroPath(name));
    name_ = loaded ? name : std::string();
    if (!loaded) return false;
    buffer_ = std::move(*loaded);
    Tell(&RecorderHost::OnRecorderChanged);
    return true;
}

std::optional<Message> COperationRecorder::SaveMacroFile(const std::string& name,
                                                         const std::string& comment) {
    name_ = name;
    StopRecording();
    return WriteMacroFile(MakeMacroPath(name), buffer_, comment);
}

void COperationRecorder::Tell(void (RecorderHost::*event)()) const {
    if (host_ != nullptr) (host_->*event)();
}
