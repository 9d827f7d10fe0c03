// The dialogs for the single tags of a table. Only OK changes their values.
#pragma once

#include "htmltags/model/table_tags.h"
#include "htmltags/ui/tag_dialog.h"

class CTableAreaDlg : public TagDialog {
public:
    explicit CTableAreaDlg(TableAreaValues& area);
};

class CTableCaptionDlg : public TagDialog {
public:
    explicit CTableCaptionDlg(int& position);
};

enum class CellKind { Header, Data };

class CTableCellDlg : public TagDialog {
public:
    CTableCellDlg(CellKind kind, TableCellValues& cell);
};

class CTableRowDlg : public TagDialog {
public:
    explicit CTableRowDlg(CellAlignment& alignment);
};
