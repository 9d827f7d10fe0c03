/*
 * Keeps steps within a limit of count and of bytes by dropping the oldest. Both totals change with
 * each record that comes or goes.
 */
#include "text/model/undo_buffer.h"

void CUndoBuffer::Push(UndoRecord record) {
    Count(record, +1);
    records_.push_back(std::move(record));
    MakeRoom();
}

UndoRecord CUndoBuffer::Pop() {
    // The list must not be empty.
    UndoRecord record = std::move(records_.back());
    records_.pop_back();
    Count(record, -1);
    return record;
}

void CUndoBuffer::MakeRoom() {
    // A record within the byte limit never pushes itself out.
    while (count_ > kMaxUndoRecords || used_ > g_undoStoreSize) {
        Count(records_.front(), -1);
        records_.pop_front();
    }
}

void CUndoBuffer::Count(const UndoRecord& record, int sign) {
    count_ += sign * (!record.removed.empty() && record.inserted > 0 ? 2 : 1);
    used_ += sign * static_cast<int>(record.removed.size());
}
