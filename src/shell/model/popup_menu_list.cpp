#include "shell/model/popup_menu_list.h"

#include "shell/model/stored_list.h"

CPopupMenuList g_popupMenuList;

std::vector<Cmd> GetDefaultPopupCommands() {
    return {Cmd::Undo, Cmd::Redo, kPopupSeparator, Cmd::Cut, Cmd::Copy, Cmd::Paste};
}

void CPopupMenuList::Save(ByteWriter& writer) const {
    WriteStoredList(writer, commands,
                    [](ByteWriter& out, Cmd id) { out.I32(static_cast<int>(id)); });
}

void CPopupMenuList::Validate(ByteReader& reader, IntWidth width) const {
    CPopupMenuList().Load(reader, width);
}

void CPopupMenuList::Load(ByteReader& reader, IntWidth) {
    commands =
        ReadStoredList(reader, kMaxPopupCommands, [](ByteReader& in) { return Cmd{in.I32()}; });
}
