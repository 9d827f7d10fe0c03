/*
 * Builds the form for the margins, the two banners, the spacings and the first numbers, with each
 * field tied to a member of the caller's PageLayoutValues. The dialog keeps a reference to that
 * object, so it must outlive the dialog. The font has no field of its own: a button opens the font
 * dialog, which writes its result at once.
 */
#include "text/ui/page_layout_dialog.h"

#include "base/command_ids.h"
#include "platform/font_dialog.h"
#include "platform/qt_text.h"

namespace {

struct BannerLabels {
    Phrase text;
    Phrase print;
    Phrase position;
};

constexpr BannerLabels kHeaderLabels{
    {"Hea&der:", "ヘッダー(&D):"}, {"Pr&int:", "印刷(&I):"}, {"&Position:", "位置(&P):"}};
constexpr BannerLabels kFooterLabels{
    {"&Footer:", "フッター(&F):"}, {"Pri&nt:", "印刷(&N):"}, {"P&osition:", "位置(&O):"}};

void AddBanner(Form form, const BannerLabels& labels, PageLayoutValues::Banner& banner) {
    form.Text(Tr(labels.text), banner.text, kMaxBannerLength);
    // The value says whether the banner is disabled, so Enable has to be the first choice and
    // Disable the second.
    form.Radios(Tr(labels.print), {Tr("Enable", "する"), Tr("Disable", "しない")}, banner.disabled);
    form.Radios(Tr(labels.position), {Tr("Left", "左"), Tr("Center", "中央"), Tr("Right", "右")},
                banner.alignment);
}

}  // namespace

CPageLayoutDlg::CPageLayoutDlg(PageLayoutValues& values)
    : Dialog(Tr("Page Layout", "ページレイアウト"), HelpContext(Cmd::PageLayout)), values_(values) {
    Form form = Fields();
    std::vector<Form> margins = form.Group(Tr("Margins(mm)", "余白(mm)")).Columns(2);
    margins[0].Number(Tr("&Top:", "上(&T):"), values.topMargin, kPrintMarginRange);
    margins[0].Number(Tr("&Bottom:", "下(&B):"), values.bottomMargin, kPrintMarginRange);
    margins[1].Number(Tr("&Left:", "左(&L):"), values.leftMargin, kPrintMarginRange);
    margins[1].Number(Tr("&Right:", "右(&R):"), values.rightMargin, kPrintMarginRange);

    AddBanner(form.Group({}), kHeaderLabels, values.header);
    AddBanner(form.Group({}), kFooterLabels, values.footer);

    // The place in this list counts half millimetres: entry 3 is +1.5 mm. Lines and columns share
    // the list, so a change of its order alters both.
    const QStringList spacings{"0",       "+0.5 mm", "+1.0 mm", "+1.5 mm",
                               "+2.0 mm", "+2.5 mm", "+3.0 mm", "+3.5 mm"};
    std::vector<Form> body = form.Columns(2);
    body[0].Choice(Tr("Line &Spaces:", "行間(&S):"), spacings, values.lineSpacing);
    body[0].Choice(Tr("&Column Spaces:", "文字間(&C):"), spacings, values.columnSpacing);
    body[1].Number(Tr("Initial Page N&umber:", "開始ページ番号(&U):"), values.initialPageNumber,
                   kAnyValue);
    body[1].Number(Tr("Initial Lin&e Number:", "開始行番号(&E):"), values.initialLineNumber,
                   kInitialLineNumberRange);
    form.Check(Tr("Print Line Nu&mber", "行番号を印刷する(&M)"), values.printLineNumbers);
    AddButton(Tr("Printin&g Font...", "印刷フォント(&G)..."), [this] { OnPrintingFont(); });
}

void CPageLayoutDlg::OnPrintingFont() {
    // No font comes back when the user cancels, and the old one then stays.
    if (const auto font = ChooseFont(values_.font, FontPitch::Any)) values_.font = *font;
}
