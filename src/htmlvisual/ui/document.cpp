/*
 * Opens, saves and closes one page. Opening hands the file's bytes to the model and keeps format,
 * loss and folder for the next save. Every save goes through SaveDocument, which gets
 * OnSaveDocument as the callback that turns the model back into HTML and writes it. The document
 * also observes the model, so that an edit marks it modified.
 */
#include "htmlvisual/ui/document.h"

#include <optional>
#include <utility>

#include "base/files.h"
#include "htmlvisual/model/html_file.h"
#include "htmlvisual/model/sheet_layout.h"
#include "platform/messages.h"
#include "platform/qt_text.h"
#include "res/strings.h"
#include "res/strings_document.h"
#include "res/strings_htmlvisual.h"
#include "shell/ui/application.h"
#include "text/model/code_conversion.h"
#include "text/ui/formless_message.h"

// The measurer uses displayFonts_, which is declared before model_ and so exists already if the
// model measures a font while it is being built.
CHtwDoc::CHtwDoc(DocTemplate& owner, TextCode requestedCode, const CPageLayoutDefaults& pageLayout)
    : Document(owner),
      pageLayout_(pageLayout),
      model_(
          TableLogFont(g_htmlMode.DefaultFace(), g_htmlMode.defaultFontPoint),
          [this](const LogFont& font) { return displayFonts_.Measure(font); },
          ScreenLayoutSettings(pageLayout, g_htmlMode)),
      requestedCode_(requestedCode) {
    // Windows can register only later, so the document is marked modified before they hear of a
    // change.
    model_.AddObserver(*this);
}

CommandMap<CHtwDoc>& CHtwDoc::Commands() {
    static CommandMap<CHtwDoc> commands;
    return commands;
}

// The values go into the model without a change notice, so the modified flag and the views are
// seen to here.
void CHtwDoc::SetPageValues(const PageValues& values) {
    if (values == model_.Page().values) return;
    model_.Page().values = values;
    SetModifiedFlag();
    UpdateAllViews(Hint::AttributesChanged);
}

void CHtwDoc::ShowWarnings() {
    for (const Message& warning : model_.TakeWarnings()) ShowMessage(warning);
}

bool CHtwDoc::OnOpenDocument(const std::string& path) {
    LoadedFile file = LoadHtmlFile(path, requestedCode_);
    if (file.error) {
        ShowMessage(*file.error);
        return false;
    }
    const bool complete = model_.LoadHtml(std::move(file.bytes));
    // A page that could not take the whole file counts as Cut, whatever loss the file itself
    // reported.
    file_ = {file.format, complete ? file.loss : FileLoss::Cut, WriteFolderOf(path)};
    // A change notice during loading would set the flag, so it is cleared after LoadHtml.
    SetModifiedFlag(false);
    ShowWarnings();
    ReportCutOffSave(path);
    return true;
}

bool CHtwDoc::DoSave(const std::string& path) {
    return DoSave(path, nullptr);
}

bool CHtwDoc::DoSave(const std::string& path, const Phrase* why) {
    return SaveDocument(
        *this, path, path.empty() ? ProposedPath() : path, file_, /*formatFixed=*/false,
        [this](const std::string& chosen, FileFormat format, WriteFolder& folder) {
            return OnSaveDocument(chosen, format, folder);
        },
        why);
}

std::string CHtwDoc::ProposedPath() const {
    return Path().empty() ? FileNameFromTitle(ToPath(Title())) + ".html" : Path();
}

SaveOutcome CHtwDoc::OnSaveDocument(const std::string& path, FileFormat format,
                                    WriteFolder& folder) const {
    std::optional<Message> error;
    std::string html;
    {
        // The block ends the wait cursor before a message is shown.
        const WaitCursor wait;
        html = model_.ToHtml();
        FolderId written;
        // Tags make a file longer than its text, and a page must open again from its file.
        error =
            html.size() > kMaxHtmlFileSize
                ? Str::OverMaxVisualCharacters
                : WriteConverted(path, html, format, {.inFolder = folder, .writtenInto = &written});
        folder = written;
    }
    if (error == Str::LinkNotFollowed || error == Str::FolderReplaced ||
        error == Str::FileHeldByAnother) {
        // These three return a refusal of their own, without the general failure message below.
        ShowFileMessage(*error, path);
        return WriteRefusal(*error);
    }
    if (error == Str::NoFormInCode) {
        // The line is one of the page's text, where the user can find it; the title and the link
        // targets have none.
        if (const auto formless = FindFormless(model_.Text().Bytes(), format.code)) {
            ShowMessage(FormlessMessage(*error, *formless, format.code));
        } else if (const auto inTags = FindFormless(html, format.code)) {
            ShowMessage(FormlessMessage(Str::NoFormInPageTags, *inTags, format.code));
        }
    } else if (error) {
        ShowMessage(*error);
    }
    if (error) ShowMessage(Str::FailedToCreateHtml);
    return error ? SaveOutcome::Failed : SaveOutcome::Saved;
}

void CHtwDoc::OnFileSave() {
    if (CanReadAndWrite(Path()) && !IsReadOnly()) {
        DoSave(Path());
    } else {
        // An empty path makes DoSave ask for a name; only a page that already has a path is given
        // the reason.
        DoSave({}, Path().empty() ? nullptr : &kUnwritableReason);
    }
}

void CHtwDoc::OnFileClose() {
    if (SaveModified()) OnCloseDocument();
}
