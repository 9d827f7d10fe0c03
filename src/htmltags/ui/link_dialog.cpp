#include "htmltags/ui/link_dialog.h"

#include "base/command_ids.h"
#include "htmltags/ui/tag_fields.h"
#include "platform/qt_text.h"
#include "res/strings_html_tags.h"

namespace {

constexpr int kMaxTarget = 256;
constexpr Phrase kPageFilter{"HTML(*.html;*.htm)|*.html;*.htm|All Files(*.*)|*.*||",
                             "HTML(*.html;*.htm)|*.html;*.htm|すべてのファイル(*.*)|*.*||"};

}  // namespace

CLinkDlg::CLinkDlg(std::string& target, std::string_view linkedText, FieldBytes bytes)
    : Dialog(Tr("Link", "リンク"), HelpContext(Cmd::HtmlLink)) {
    Form form = Fields();
    auto* linked = new QLineEdit(FieldText(std::string(linkedText), bytes).replace("\r\n", " "),
                                 form.Container());
    MakeDisplayOnly(linked);
    linked->setCursorPosition(0);
    form.Add(Tr("&Linked Text:", "リンクする文字列(&L):"), linked);
    QLineEdit* field = form.Text(Tr("Link &Target:", "リンク先(&T):"), target, kMaxTarget, bytes);
    AddBrowseButton(form, field, Str::BrowseTitle, kPageFilter, bytes);
}
