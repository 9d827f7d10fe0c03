// The dialogs for the single tags of a table. Only OK changes their values.
#pragma once

#include "htmltags/model/table_tags.h"
#include "platform/dialog.h"

class CTableAreaDlg : public Dialog {
public:
    explicit CTableAreaDlg(TableAreaValues& area);
};

class CTableCaptionDlg : public Dialog {
public:
    explicit CTableCaptionDlg(int& position);
};

enum class CellKind { Header, Data };

class CTableCellDlg : public Dialog {
public:
    CTableCellDlg(CellKind kind, TableCellValues& cell);
};

class CTableRowDlg : public Dialog {
public:
    explicit CTableRowDlg(CellAlignment& alignment);
};
