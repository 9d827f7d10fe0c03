// The Character dialog: size, colour and style, with a live sample.
#pragma once

#include "htmltags/model/character_tags.h"
#include "platform/dialog.h"

// Only OK changes `values`.
class CCharacterDlg : public Dialog {
public:
    explicit CCharacterDlg(CharacterValues& values);
};
