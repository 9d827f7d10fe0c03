/*
 * Reads and writes the program data file by passing one reader or writer through the registered
 * blocks in slot order. `Load` walks the bytes twice for a layout, first to validate and then to
 * take the values, and tries the 32-bit layout before the 16-bit one. Nothing is read or written
 * until every slot has an owner, which lets `Walk` and `Save` use the block pointers unchecked.
 */
#include "shell/model/data_file.h"

#include <algorithm>

#include "base/color.h"
#include "base/files.h"
#include "res/strings.h"
#include "res/strings_shell.h"
#include "shell/model/customize_data.h"
#include "shell/model/popup_menu_list.h"

namespace {

constexpr std::size_t kRequiredBlocks = 2;

// The colors are stored without a count, so the size of `g_customColors` is part of the file
// format.
class CustomColorsBlock : public DataBlock {
public:
    void Save(ByteWriter& writer) const override {
        for (const ColorRef color : g_customColors) writer.U32(color);
    }
    void Validate(ByteReader& reader, IntWidth) const override {
        // Must step over just what `Load` reads, 32 bits for each color.
        reader.Skip(g_customColors.size() * sizeof(ColorRef));
    }
    void Load(ByteReader& reader, IntWidth) override {
        for (ColorRef& color : g_customColors) color = reader.U32();
    }
};

CustomColorsBlock customColors;

}  // namespace

CDataFile g_programDataFile;

// The other four slots stay null until their owners call `Register`. The addresses alone are kept,
// so a block must live as long as the file object is used.
CDataFile::CDataFile() {
    Register(DataSlot::Customization, g_customizeData);
    Register(DataSlot::CustomColors, customColors);
    Register(DataSlot::PopupMenu, g_popupMenuList);
}

void CDataFile::Register(DataSlot slot, DataBlock& block) {
    blocks_.at(static_cast<std::size_t>(slot)) = &block;
}

bool CDataFile::IsComplete() const {
    return std::ranges::find(blocks_, nullptr) == blocks_.end();
}

template <class Visit>
bool CDataFile::Walk(std::string_view bytes, IntWidth width, Visit visit) const {
    ByteReader reader(bytes);
    // The stored length, read in the width being tried, has to equal the real one; a file of
    // another layout normally fails here.
    reader.Require(bytes.size() <= kMaxSize && std::ssize(bytes) == reader.Int(width));
    for (std::size_t i = 0; i < blocks_.size() && reader.Ok(); ++i) {
        // From the third block on, the end of the bytes is a valid end of the file. Blocks that
        // are absent are not visited and keep their values.
        if (i >= kRequiredBlocks) {
            if (reader.AtEnd()) break;
            if (width == IntWidth::Bits16) return false;
        }
        visit(*blocks_[i], reader);
    }
    return reader.Ok();
}

std::optional<Message> CDataFile::Load(const std::string& path) {
    if (path.empty() || !IsComplete()) return std::nullopt;
    // One byte more than allowed, so that a file that is too long is seen as such and not cut to
    // an acceptable size.
    const FileContent content = ReadFile(path, kMaxSize + 1);
    if (content.error == FileError::NotFound) return std::nullopt;
    if (content.error) return Str::FailedToReadDataFile;

    for (const IntWidth width : {IntWidth::Bits32, IntWidth::Bits16}) {
        const auto validate = [width](DataBlock& block, ByteReader& in) {
            block.Validate(in, width);
        };
        const auto load = [width](DataBlock& block, ByteReader& in) { block.Load(in, width); };
        // The second walk runs only if the first accepted the whole file.
        if (Walk(content.bytes, width, validate) && Walk(content.bytes, width, load)) {
            return std::nullopt;
        }
    }
    return Str::InvalidDataFile;
}

std::optional<Message> CDataFile::Save(const std::string& path) const {
    if (path.empty() || !IsComplete()) return std::nullopt;
    ByteWriter writer;
    // Holds the place of the length, which is known once the blocks are written.
    writer.Count(0);
    for (const DataBlock* block : blocks_) block->Save(writer);
    writer.PatchCount(0, writer.Size());
    // Checked before the file is replaced, so data that is too long leaves the old file as it was.
    if (writer.Size() > kMaxSize) return Str::FailedToWriteDataFile;
    if (const auto error = ReplaceFile(path, writer.Data())) {
        return error == FileError::ForeignLink ? Str::LinkNotFollowed : Str::FailedToWriteDataFile;
    }
    return std::nullopt;
}
