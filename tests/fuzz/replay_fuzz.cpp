/*
 * Hands one block to one of ten readers of recorded commands and checks that what is accepted
 * survives being written and read again. Seven of the readers go through RoundTrip, which compares
 * values. The options block is compared by its written text, a data block is only validated a
 * second time, and the colours block is only read.
 */
#include <functional>

#include "custom/model/cabinet_blocks.h"
#include "custom/model/edit_options.h"
#include "fuzz.h"
#include "text/model/extract_settings.h"
#include "text/model/free_conversion.h"
#include "text/model/insert_string.h"
#include "text/model/page_layout_values.h"
#include "text/model/search_requests.h"

namespace {

// What a record replays as must be what it records as again, or a replayed recording would differ.
template <class Value, class Read, class Write>
void RoundTrip(std::string_view block, Read read, Write write) {
    const std::optional<Value> value = read(block);
    // A refused block is no failure: the promise covers accepted ones only.
    if (!value) return;
    const std::string again = std::invoke(write, *value);
    // Values are compared, not bytes, so a block may be spelled differently the second time. Since
    // both sides are optionals, a second read that refuses fails here too.
    Require(read(again) == value, "what is replayed records itself as it was");
}

// A block that playback accepts is taken whole, and is written so that it is accepted again.
void ReplayDataBlock(std::string_view block, DataBlock& target) {
    // Validation moves its reader through the block, so loading needs a second one that starts at
    // the first byte again.
    ByteReader trial(block);
    target.Validate(trial, IntWidth::Bits32);
    if (!trial.Ok()) return;
    ByteReader reader(block);
    target.Load(reader, IntWidth::Bits32);
    ByteWriter writer;
    target.Save(writer);
    ByteReader written(writer.Data());
    target.Validate(written, IntWidth::Bits32);
    // AtEnd fails if Save writes more than Validate takes. The input itself is only asked to be
    // Ok, so bytes may follow its block.
    Require(written.Ok() && written.AtEnd(), "a replayed block can be recorded again");
}

}  // namespace

// The first byte chooses the reader, the second the options that an older record leaves alone.
void Fuzz(std::string_view input) {
    ByteReader reader(input);
    const int choice = reader.U8();
    const int bits = reader.U8();
    const std::string_view block = reader.Bytes(reader.Remaining());
    const MatchOptions current{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0};
    const CabinetSettings defaults = DefaultCabinetSettings(static_cast<DocumentType>(bits % 3));
    // One generic lambda serves both request types: an overloaded or template name could not be
    // passed for RoundTrip to deduce.
    const auto encode = [](const auto& request) { return EncodeRequest(request); };

    // A first byte of 23 gives 3, the page layout; only the remainder 9 reaches the default.
    switch (choice % 10) {
        case 0:
            return RoundTrip<SearchRequest>(
                block, [&](auto data) { return DecodeSearchRequest(data, current); }, encode);
        case 1:
            return RoundTrip<FindInFilesRequest>(
                block, [&](auto data) { return DecodeFindInFilesRequest(data, current); }, encode);
        case 2:
            return RoundTrip<StringInsertion>(block, StringInsertion::Parse,
                                              &StringInsertion::Serialize);
        case 3:
            return RoundTrip<PageLayoutValues>(block, PageLayoutValues::LoadRecorded,
                                               &PageLayoutValues::Serialize);
        case 4:
            return RoundTrip<CabinetSettings>(
                block, [&](auto data) { return ReadFormBlock(data, defaults); }, FormatFormBlock);
        case 5:
            ReadColorsBlock(block, defaults);
            return;
        case 6:
            // The number passed runs from 1 to 256, so it is never zero.
            return RoundTrip<LogFont>(
                block, [&](auto data) { return ReadFontBlock(data, bits + 1); }, FormatFontBlock);
        case 7:
            return RoundTrip<NewCabinetChoice>(block, ReadNewCabinetBlock, FormatNewCabinetBlock);
        case 8: {
            SettingsDraft draft;
            if (!ReadOptionsBlock(block, draft)) return;
            const std::string written = FormatOptionsBlock(draft);
            SettingsDraft again;
            // The first written form, not the input, is the measure: reading it and writing it
            // again must change nothing.
            Require(ReadOptionsBlock(written, again) && FormatOptionsBlock(again) == written,
                    "replayed options record themselves as they were");
            return;
        }
        default:
            // The cast gives both branches the common base type. An even second byte picks
            // g_extractSettings.
            return ReplayDataBlock(block, bits % 2 == 0 ? static_cast<DataBlock&>(g_extractSettings)
                                                        : g_freeConversion);
    }
}
