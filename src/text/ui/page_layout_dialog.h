// Page Layout: the margins, the header and the footer, the spacings and the font of printing.
#pragma once

#include "platform/dialog.h"
#include "text/model/page_layout_values.h"

// `values` may have changed also after Cancel.
class CPageLayoutDlg : public Dialog {
public:
    explicit CPageLayoutDlg(PageLayoutValues& values);

private:
    void OnPrintingFont();

    PageLayoutValues& values_;
};
