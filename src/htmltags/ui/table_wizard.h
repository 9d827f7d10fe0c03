// The table wizard: the size of a table, then the text and the alignment of each cell.
#pragma once

#include "htmltags/model/table_tags.h"
#include "platform/dialog.h"

// Only OK changes `values`.
class CTablePS : public PropertySheet {
public:
    CTablePS(WizardValues& values, int& rememberedPage);

private:
    WizardValues edited_;
};
