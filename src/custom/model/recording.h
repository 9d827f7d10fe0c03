// A run of recorded operations, in the form in which operation files hold it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// The records lie back to back, each whole: kind, id, size and data.
class Recording {
public:
    static constexpr std::size_t kMaxBytes = 61440;

    // Nothing unless `bytes` are exactly `count` records.
    static std::optional<Recording> FromBytes(std::string_view bytes, int count);

    int Count() const { return count_; }
    const std::string& Bytes() const { return bytes_; }
    // Their data point into this recording. An unknown command reads as Read Only.
    std::vector<OperationRecord> Records() const;

    // False, and nothing is stored, when the record does not fit.
    [[nodiscard]] bool Append(const OperationRecord& record);

private:
    std::string bytes_;
    int count_ = 0;
};

constexpr bool IsCommandKind(OperationKind kind) {
    return kind == OperationKind::TextCommand || kind == OperationKind::FrameCommand;
}

bool IsRecordableCommand(int id);
