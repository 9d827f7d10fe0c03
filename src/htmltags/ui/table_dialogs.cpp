#include "htmltags/ui/table_dialogs.h"

#include "platform/qt_text.h"
#include "res/strings_html_tags.h"

CTableAreaDlg::CTableAreaDlg(TableAreaValues& area)
    : TagDialog(Tr("Table Area", "テーブル領域"), Cmd::HtmlTableArea) {
    Form form = Fields();
    AddNumberChoice(form, Tr("&Border Width:", "枠の幅(&B):"), area.border, 0);
    AddNumberChoice(form, Tr("&Cellpadding:", "セル内の余白(&C):"), area.cellPadding, 0);
    AddNumberChoice(form, Tr("Cell&spacing:", "セルの間隔(&S):"), area.cellSpacing, 0);
    AddNumberChoice(form, Tr("Table &Width:", "テーブルの幅(&W):"), area.width, 0, "%");
    AddBackground(form, Tr("B&ackground Color:", "背景色(&A):"), area.background);
}

CTableCaptionDlg::CTableCaptionDlg(int& position)
    : TagDialog(Tr("Caption", "表題"), Cmd::HtmlTableCaption) {
    Fields().Choice(Tr("&Position:", "位置(&P):"),
                    {Tr(Str::Normal), Tr("Top", "上"), Tr("Bottom", "下")}, position);
}

CTableCellDlg::CTableCellDlg(CellKind kind, TableCellValues& cell)
    : TagDialog(Tr(kind == CellKind::Header ? Str::TableHeader : Str::TableData), kind == CellKind::Header ? Cmd::HtmlTableHeader : Cmd::HtmlTableData) {
    Form form = Fields();
    AddAlignment(form, cell.alignment);
    AddNumberChoice(form, Tr("&Rowspan Count:", "結合する行数(&R):"), cell.rowSpan, 0);
    AddNumberChoice(form, Tr("&Columnspan Count:", "結合する列数(&C):"), cell.columnSpan, 0);
    AddNumberChoice(form, Tr("Cell &Width:", "セルの幅(&W):"), cell.width, 0, "%");
    AddBackground(form, Tr("&Background Color:", "背景色(&B):"), cell.background);
    form.Check(Tr("&Nowrap", "折り返さない(&N)"), cell.noWrap);
}

CTableRowDlg::CTableRowDlg(CellAlignment& alignment)
    : TagDialog(Tr("Table Row", "テーブルの行"), Cmd::HtmlTableRow) {
    Form form = Fields();
    AddAlignment(form, alignment);
}
