// The commands of the text windows' right-button menu.
#pragma once

#include <vector>

#include "base/command_ids.h"
#include "shell/model/data_block.h"

inline constexpr std::size_t kMaxPopupCommands = 30;
inline constexpr Cmd kPopupSeparator{-1};

std::vector<Cmd> GetDefaultPopupCommands();

class CPopupMenuList : public DataBlock {
public:
    std::vector<Cmd> commands = GetDefaultPopupCommands();  // a stored id may be any number

    void Save(ByteWriter& writer) const override;
    void Validate(ByteReader& reader, IntWidth width) const override;
    void Load(ByteReader& reader, IntWidth width) override;
};

extern CPopupMenuList g_popupMenuList;
