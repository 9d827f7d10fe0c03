#include "htmltags/ui/frame_dialogs.h"

#include "base/command_ids.h"
#include "htmltags/ui/tag_fields.h"
#include "platform/qt_text.h"
#include "res/strings_html_tags.h"

namespace {

constexpr int kMaxSplitList = 100;
constexpr int kMaxText = 256;

}  // namespace

CFrameAreaDlg::CFrameAreaDlg(FrameAreaValues& area)
    : Dialog(Tr("Frame Area", "フレーム領域"), HelpContext(Cmd::HtmlFrameArea)) {
    Form form = Fields();
    form.Text(Tr("Split &Width:", "分割の幅(&W):"), area.splitList, kMaxSplitList);
    form.Group(Tr("Split Direction", "分割の方向"))
        .Radios({Tr("&Vertical", "縦(&V)"), Tr("H&orizontal", "横(&O)")}, area.direction,
                Qt::Horizontal);
}

CFrameDlg::CFrameDlg(FrameValues& frame)
    : Dialog(Tr("Frame", "フレーム"), HelpContext(Cmd::HtmlFrame)) {
    Form form = Fields();
    form.Text(Tr("&URL:", "URL(&U):"), frame.source, kMaxText);
    form.Text(Tr("&Window Name:", "ウィンドウ名(&W):"), frame.name, kMaxText);
    AddNumberChoice(form, Tr("Margin Wi&dth:", "左右の余白(&D):"), frame.marginWidth, 1);
    AddNumberChoice(form, Tr("Margin &Height:", "上下の余白(&E):"), frame.marginHeight, 1);
    form.Choice(
        Tr("&Scrolling:", "スクロール(&S):"),
        {Tr(Str::Normal), Tr(Str::ScrollingAuto), Tr(Str::ScrollingYes), Tr(Str::ScrollingNo)},
        frame.scrolling);
    form.Check(Tr("&Noresize", "サイズを固定する(&N)"), frame.noResize);
}

CFrameTargetDlg::CFrameTargetDlg(std::string& target)
    : Dialog(Tr("Frame Target", "フレームのターゲット"), HelpContext(Cmd::HtmlFrameTarget)) {
    Fields().Text(Tr("&Target:", "ターゲット(&T):"), target, kMaxText);
}
