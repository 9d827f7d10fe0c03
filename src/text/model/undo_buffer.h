// A list of changes that can be taken back. It is bounded, and its oldest changes fall away.
#pragma once

#include <deque>
#include <string>

#include "text/model/positions.h"

inline constexpr int g_undoStoreSize = 32'768;
inline constexpr int kMaxUndoRecords = 512;

// One step: at `pos`, the bytes `removed` gave way to `inserted` new ones. Either may be none.
struct UndoRecord {
    Offset pos = 0;
    std::string removed;
    int inserted = 0;
};

class CUndoBuffer {
public:
    bool IsEmpty() const { return records_.empty(); }
    const UndoRecord& Newest() const { return records_.back(); }
    // Whether taking the newest step back removes more bytes than any list can keep.
    bool IsNewestIrreversible() const { return !IsEmpty() && Newest().inserted > g_undoStoreSize; }

    // The record must keep at most `g_undoStoreSize` bytes.
    void Push(UndoRecord record);
    UndoRecord Pop();
    void Clear() { *this = {}; }

private:
    void MakeRoom();
    void Count(const UndoRecord& record, int sign);

    std::deque<UndoRecord> records_;
    int count_ = 0;  // a step that both removes and inserts counts twice
    int used_ = 0;
};
