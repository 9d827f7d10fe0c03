/*
 * Gathers the fields of a Find or Replace dialog and emits them as search requests. The buttons,
 * accept and done all go through Request, which reads the fields into fields_, checks their
 * lengths and sends a copy with the action filled in. Since accept does not call the base class,
 * the dialog stays open for the next search.
 */
#include "text/ui/search_dialog.h"

#include "base/command_ids.h"
#include "platform/messages.h"
#include "platform/qt_text.h"
#include "res/strings_search.h"
#include "text/model/find_context.h"

namespace {

using Kind = CSearchDialog::Kind;
using Style = CSearchDialog::Style;

std::optional<int> HelpContextOf(Kind kind, Style style) {
    if (style == Style::Plain) return std::nullopt;
    return HelpContext(kind == Kind::Find ? Cmd::Find : Cmd::Replace);
}

}  // namespace

CSearchDialog::CSearchDialog(QWidget* owner, Kind kind, Style style, const SearchRequest& start,
                             FieldBytes bytes)
    : Dialog(kind == Kind::Find ? Tr("Find", "検索") : Tr(Str::ReplaceTitle),
             HelpContextOf(kind, style)),
      kind_(kind),
      fields_(start),
      direction_(static_cast<int>(kind == Kind::Find ? start.direction : SearchDirection::Down)) {
    // Setting a parent without flags would turn the dialog into a child widget inside its owner.
    // Passing its own flags keeps it a window.
    setParent(owner, windowFlags());
    setAttribute(Qt::WA_DeleteOnClose);
    OkButton()->setText(Tr("&Find", "検索(&F)"));

    Form form = Fields();
    const auto addText = [&](const QString& label, std::string& text,
                             const CFindContext::History& history) {
        if (style == Style::Full) {
            form.History(label, text, history, kSearchFieldBytes, bytes);
        } else {
            // A longer replacement would read as empty, and delete every occurrence for good.
            form.Text(label, text, static_cast<int>(kMaxFindLength), bytes);
        }
    };
    addText(Tr("Fi&nd What:", "検索する文字列(&N):"), fields_.find, g_findContext.FindHistory());
    if (kind == Kind::Replace) {
        addText(Tr("Re&place With:", "置換後の文字列(&P):"), fields_.replace,
                g_findContext.ReplaceHistory());
        AddButton(Tr("&Replace", "置換(&R)"), [this] { Request(SearchAction::Replace); });
        AddButton(Tr("Replace &All", "すべて置換(&A)"),
                  [this] { Request(SearchAction::ReplaceAll); });
    } else {
        // Find shows no replacement field, so a text left over in the start request must not
        // travel along.
        fields_.replace.clear();
    }

    // The second column exists only for Find, and so only Find may use columns[1] below.
    std::vector<Form> columns = form.Columns(kind == Kind::Find ? 2 : 1);
    columns[0].Check(Tr("Match &Case", "大文字と小文字を区別する(&C)"), fields_.options.matchCase);
    if (style == Style::Full) {
        columns[0].Check(Tr(Str::RegularExpressionOption), fields_.options.regularExpression);
    }
    if (kind == Kind::Find) {
        columns[1]
            .Group(Tr("Direction", "検索する方向"))
            .Radios({Tr("&Up", "上へ(&U)"), Tr("&Down", "下へ(&D)")}, direction_, Qt::Horizontal);
    }
}

void CSearchDialog::accept() {
    Request(SearchAction::FindNext);
}

void CSearchDialog::done(int result) {
    // Sent before the base class closes the dialog, because closing also leads to its deletion.
    Request(SearchAction::Close);
    Dialog::done(result);
}

void CSearchDialog::Request(SearchAction action) {
    // Must come first: until then fields_ holds the texts of the previous request, or those the
    // dialog started with.
    StoreFields();
    // Read as an empty one, a replacement that is too long would delete the hits.
    const bool replaces = action == SearchAction::Replace || action == SearchAction::ReplaceAll;
    if (replaces && fields_.replace.size() > kMaxFindLength) return Beep();
    SearchRequest request = fields_;
    request.action = action;
    request.direction = StoredDirection(direction_);
    for (std::string* text : {&request.find, &request.replace}) {
        // Only the copy is emptied, so the user still finds the long text in the field and can
        // shorten it.
        if (text->size() > kMaxFindLength) text->clear();
    }
    emit Requested(request);
}
