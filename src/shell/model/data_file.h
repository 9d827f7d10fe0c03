// The program data file: its own length, then the blocks of its owners in a fixed order.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/language.h"
#include "shell/model/data_block.h"

// In the order of the file, which may end after any block from the search context on. The 16-bit
// layout has only the first two.
enum class DataSlot {
    PrintLayout,
    SearchContext,
    Customization,
    ExtractLines,
    CustomColors,
    FreeConversion,
    PopupMenu,
};

class CDataFile {
public:
    static constexpr std::size_t kMaxSize = 61439;

    // The shell's own blocks are registered from the start.
    CDataFile();

    void Register(DataSlot slot, DataBlock& block);

    // Both return the message of a failure. A missing file is none, and a damaged one changes
    // nothing. Without a path, or while a slot has no owner, they do nothing.
    [[nodiscard]] std::optional<Message> Load(const std::string& path);
    [[nodiscard]] std::optional<Message> Save(const std::string& path) const;

private:
    bool IsComplete() const;
    // Gives `visit` each block that the file holds, and tells whether the file has that layout.
    template <class Visit>
    bool Walk(std::string_view bytes, IntWidth width, Visit visit) const;

    std::array<DataBlock*, 7> blocks_{};
};

extern CDataFile g_programDataFile;
