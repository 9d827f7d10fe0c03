/*
 * Moves the recorded options between a settings draft and a byte block, and tab stops between a
 * list and their text. The block holds two flags, three more, a stop count with a fixed number of
 * slots, and a string with its length. Writer and reader walk the same flag arrays, so reordering
 * those changes the format.
 */
#include "custom/model/edit_options.h"

#include "base/byte_io.h"
#include "shell/model/settings.h"

namespace {

constexpr std::size_t kMaxColumnOutString = 40;

// The oldest blocks end after the first two.
constexpr int* kFirstFlags[] = {&g_cabinetSave, &g_colorAreaComment};
constexpr int* kLaterFlags[] = {&g_initialCabinet, &g_initialCabinetMode, &g_enableTabPosition};

}  // namespace

std::string FormatOptionsBlock(SettingsDraft& draft) {
    ByteWriter writer;
    for (int* flag : kFirstFlags) writer.I32(draft[*flag]);
    for (int* flag : kLaterFlags) writer.I32(draft[*flag]);
    // A copy, since padding it to the full number of slots must not alter the draft. The true
    // count goes out before the padding.
    std::vector<int> stops = draft[g_tabStops];
    writer.Count(stops.size());
    stops.resize(kMaxTabStops);
    for (const int stop : stops) writer.I32(stop);
    const std::string& columnOut = draft[g_columnOutString];
    return writer.Count(columnOut.size()).CString(columnOut).Take();
}

// Values go into the draft as they are read, so a false return can leave it partly changed.
bool ReadOptionsBlock(std::string_view block, SettingsDraft& draft) {
    ByteReader reader(block);
    for (int* flag : kFirstFlags) draft[*flag] = reader.I32();
    if (reader.AtEnd()) return reader.Ok();

    for (int* flag : kLaterFlags) draft[*flag] = reader.I32();
    const std::size_t count = reader.U32();
    std::vector<int> stops(kMaxTabStops);
    for (int& stop : stops) stop = reader.I32();
    // Must come before the resize, which would otherwise allocate whatever count the block claims.
    if (count > kMaxTabStops) return false;
    stops.resize(count);
    draft[g_tabStops] = stops;

    const std::size_t length = reader.U32();
    const std::string_view columnOut = reader.CString();
    draft[g_columnOutString] = columnOut;
    // The settings file may hold a longer string, which the page passes through.
    return reader.Ok() && AreValidTabStops(stops) && columnOut.size() == length &&
           (length <= kMaxColumnOutString || !draft.Changed(g_columnOutString));
}

std::string TabPositionText(std::span<const int> stops) {
    return stops.empty() ? "" : FormatTabPositions(stops) + ',';
}

// An empty text gives a present but empty list; nullopt is left to mean text that did not parse.
std::optional<std::vector<int>> ReadTabPositionText(std::string_view text) {
    return text.empty() ? std::vector<int>() : ParseTabPositions(text);
}
