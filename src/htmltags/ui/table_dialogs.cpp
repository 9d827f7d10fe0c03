#include "htmltags/ui/table_dialogs.h"

#include "base/command_ids.h"
#include "htmltags/ui/tag_fields.h"
#include "platform/qt_text.h"
#include "res/strings_html_tags.h"

CTableAreaDlg::CTableAreaDlg(TableAreaValues& area)
    : Dialog(Tr("Table Area", "テーブル領域"), HelpContext(Cmd::HtmlTableArea)) {
    Form form = Fields();
    AddNumberChoice(form, Tr("&Border Width:", "枠の幅(&B):"), area.border, 0);
    AddNumberChoice(form, Tr("&Cellpadding:", "セル内の余白(&C):"), area.cellPadding, 0);
    AddNumberChoice(form, Tr("Cell&spacing:", "セルの間隔(&S):"), area.cellSpacing, 0);
    AddNumberChoice(form, Tr("Table &Width:", "テーブルの幅(&W):"), area.width, 0, "%");
    AddBackground(form, Tr("B&ackground Color:", "背景色(&A):"), area.background);
}

CTableCaptionDlg::CTableCaptionDlg(int& position)
    : Dialog(Tr("Caption", "表題"), HelpContext(Cmd::HtmlTableCaption)) {
    Fields().Choice(Tr("&Position:", "位置(&P):"),
                    {Tr(Str::Normal), Tr("Top", "上"), Tr("Bottom", "下")}, position);
}

CTableCellDlg::CTableCellDlg(CellKind kind, TableCellValues& cell)
    : Dialog(Tr(kind == CellKind::Header ? Str::TableHeader : Str::TableData),
             HelpContext(kind == CellKind::Header ? Cmd::HtmlTableHeader : Cmd::HtmlTableData)) {
    Form form = Fields();
    AddAlignment(form, cell.alignment);
    AddNumberChoice(form, Tr("&Rowspan Count:", "結合する行数(&R):"), cell.rowSpan, 0);
    AddNumberChoice(form, Tr("&Columnspan Count:", "結合する列数(&C):"), cell.columnSpan, 0);
    AddNumberChoice(form, Tr("Cell &Width:", "セルの幅(&W):"), cell.width, 0, "%");
    AddBackground(form, Tr("&Background Color:", "背景色(&B):"), cell.background);
    form.Check(Tr("&Nowrap", "折り返さない(&N)"), cell.noWrap);
}

CTableRowDlg::CTableRowDlg(CellAlignment& alignment)
    : Dialog(Tr("Table Row", "テーブルの行"), HelpContext(Cmd::HtmlTableRow)) {
    Form form = Fields();
    AddAlignment(form, alignment);
}
