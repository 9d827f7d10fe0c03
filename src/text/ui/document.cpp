/*
 * Stands between the text model and its files, views and user. Edits go to model_, and Report
 * turns the result into messages and a bool; the model's changes come back through OnTextChanged,
 * which marks the document as modified. Opening and saving handle the text first and then, for
 * text documents, the marks in a separate attribute file. The file commands also write to the
 * operation recorder, and Save As can take its path from there during playback.
 */
#include "text/ui/document.h"

#include "base/byte_io.h"
#include "base/files.h"
#include "base/paths.h"
#include "custom/model/operation_recorder.h"
#include "platform/messages.h"
#include "platform/qt_text.h"
#include "res/strings.h"
#include "res/strings_document.h"
#include "shell/model/cabinet.h"
#include "shell/model/settings.h"
#include "shell/ui/application.h"
#include "shell/ui/window_marks.h"
#include "text/model/attribute_file.h"
#include "text/model/code_conversion.h"
#include "text/model/text_file.h"
#include "text/ui/edit_window.h"
#include "text/ui/formless_message.h"
#include "text/ui/view.h"

CQuenzDoc::CQuenzDoc(DocTemplate& owner, const OpenRequest& request)
    : TextDocument(owner),
      mode_(request.mode == DocMode::Binary ? DocMode::Binary : DocMode::Text),
      html_(request.html),
      requestedCode_(request.code),
      model_(mode_ == DocMode::Binary ? TextModel::Kind::Binary : TextModel::Kind::Text) {
    TakeViewSettings(0);
    model_.AddObserver(*this);
}

CommandMap<CQuenzDoc>& CQuenzDoc::Commands() {
    // Created at first use and shared by all documents.
    static CommandMap<CQuenzDoc> commands;
    return commands;
}

void BindDocumentCommands() {
    CommandMap<CQuenzDoc>& commands = CQuenzDoc::Commands();
    commands.Bind(Cmd::FileClose, &CQuenzDoc::OnFileClose);
    commands.Bind(Cmd::FileSave, &CQuenzDoc::OnFileSave,
                  [](const CQuenzDoc& document) { return !document.IsReadOnly(); });
    commands.Bind(Cmd::FileSaveAs, &CQuenzDoc::OnFileSaveAs);
}

void CQuenzDoc::ApplyViewSettings(int foldWidth) {
    // The model gets its new layout before the views hear of it.
    TakeViewSettings(foldWidth);
    UpdateAllViews(Hint::LayoutChanged);
    ShowWarning();
}

void CQuenzDoc::TakeViewSettings(int foldWidth) {
    const CabinetForm& form = g_cabinet.live.form;
    display_ = {form.lineSpacing, form.charSpacing, form.font};
    g_isShiftJisFont = form.font.IsShiftJis();

    // A width of 0 means the form's own. Another one, such as 60 from the ruler, goes to this
    // document's model alone and lasts until settings are taken with 0 again.
    const RowLayout layout{.foldWidth = foldWidth != 0 ? foldWidth : form.columns,
                           .tabSize = form.tabWidth,
                           .wordWrap = form.wordWrap != 0,
                           .columnOut = g_cabinet.live.columnOut != 0,
                           .columnOutString = g_columnOutString,
                           .leadBytes = LeadBytesInForce()};
    const bool isSource =
        form.documentType == DocumentType::C || form.documentType == DocumentType::Cpp;
    model_.SetLayout(layout, isSource && g_colorAreaComment ? g_countOfColorAreaComment : 0);
}

void CQuenzDoc::OnTextChanged(const TextChange& /*change*/) {
    SetModifiedFlag();
}

bool CQuenzDoc::EnsureCapacity(int moreBytes) {
    return Report(model_.EnsureCapacity(moreBytes));
}

bool CQuenzDoc::Replace(TextRange range, std::string_view bytes, UndoStyle style) {
    const EditResult result = model_.Replace(range, bytes, style);
    // The model refuses an edit too large for undo. It is done only if the user agrees, by a
    // second call with force; Cancel returns false without a further message.
    if (result != EditResult::OverUndoSize) return Report(result);

    // Events go on while the question is up, and may move the caller's bytes.
    const std::string kept(bytes);
    return ShowMessage(Str::OverUndoSize, Buttons::OkCancel) == Answer::Ok &&
           Report(model_.Replace(range, kept, style, /*force=*/true));
}

bool CQuenzDoc::ReplaceShown(TextRange range, std::string_view bytes, UndoStyle style) {
    // Asked beforehand, so that a refusal leaves the text untouched.
    if (!model_.WouldHide(range, bytes)) return Replace(range, bytes, style);
    ShowMessage(Str::OverMaxLines);
    return false;
}

bool CQuenzDoc::Apply(std::span<const Edit> edits) {
    // A single edit goes through Replace and so gets its question about the undo size.
    if (edits.size() == 1) return Replace(edits[0].range, edits[0].bytes);
    return Report(model_.ReplaceEach(edits));
}

std::optional<Offset> CQuenzDoc::Undo() {
    return TakeStep(model_.IsUndoOverSize(), &TextModel::Undo);
}

std::optional<Offset> CQuenzDoc::Redo() {
    return TakeStep(model_.IsRedoOverSize(), &TextModel::Redo);
}

std::optional<Offset> CQuenzDoc::TakeStep(bool overUndoSize,
                                          std::optional<Offset> (TextModel::*step)()) {
    // The question comes before the step, so Cancel leaves the text as it was and returns no
    // caret.
    if (overUndoSize && ShowMessage(Str::OverUndoSize, Buttons::OkCancel) != Answer::Ok)
        return std::nullopt;
    const std::optional<Offset> caret = (model_.*step)();
    ShowWarning();
    return caret;
}

bool CQuenzDoc::AppendOutput(std::string_view bytes, Caret caret) {
    const bool done = Report(model_.Append(bytes));
    // The result tells the caller whether more output can follow: it is false after a failed
    // append and once the rows reach g_maxLines. Empty output still gets this answer but moves no
    // caret.
    const bool hasRoom = done && model_.Rows().RowCount() < g_maxLines;
    if (!done || bytes.empty() || caret == Caret::Stay) return hasRoom;
    for (View* view : Views()) {
        // A view may be without an edit window.
        if (CQuenzEV* window = static_cast<CQuenzView*>(view)->EditWindow()) {
            window->MoveCaretTo(model_.Length());
        }
    }
    return hasRoom;
}

// OverUndoSize gets no message here, since Replace asks about it. Any result but Done returns
// false.
bool CQuenzDoc::Report(EditResult result) {
    if (result == EditResult::OverMaximum) ShowMessage(Str::OverMaxCharacters);
    if (result == EditResult::NoMemory) ShowMessage(Str::MemoryInsufficient);
    ShowWarning();
    return result == EditResult::Done;
}

void CQuenzDoc::ShowWarning() {
    if (const std::optional<Message> warning = model_.TakeWarning()) ShowOncePerCommand(*warning);
}

bool CQuenzDoc::OnOpenDocument(const std::string& path) {
    LoadedFile file;
    StoredMarks stored;
    {
        // The block ends the wait cursor before any message is shown.
        const WaitCursor wait;
        const bool isText = mode_ == DocMode::Text;
        file = isText ? LoadTextFile(path, requestedCode_) : LoadBinaryFile(path);
        // Must come before Load, which takes the bytes away from `file`.
        if (isText && !file.error) stored = ReadAttributeFile(path, file.bytes);
        model_.Load(std::move(file.bytes));
    }
    model_.GetMarks() = std::move(stored.marks);
    file_ = {file.format, file.loss, WriteFolderOf(path)};

    // Up to four messages, the load error first. Only that error makes opening fail; trouble with
    // the marks does not.
    for (const auto& message : {file.error, file.warning, model_.TakeWarning(), stored.error}) {
        if (message) ShowMessage(*message);
    }
    if (!file.error) ReportCutOffSave(path);
    return !file.error;
}

bool CQuenzDoc::DoSave(const std::string& path) {
    return DoSave(path, nullptr);
}

bool CQuenzDoc::DoSave(const std::string& path, const Phrase* why) {
    return SaveDocument(
        *this, path, path.empty() ? ProposedPath() : path, file_,
        /*formatFixed=*/mode_ == DocMode::Binary,
        [this](const std::string& chosen, FileFormat format, WriteFolder& folder) {
            return OnSaveDocument(chosen, format, folder);
        },
        why);
}

std::string CQuenzDoc::ProposedPath() const {
    if (!Path().empty()) return Path();
    const bool isNormal = g_cabinet.live.form.documentType == DocumentType::Normal;
    // The title serves as the name of a document without a path. Just the normal type gets an
    // extension.
    return FileNameFromTitle(ToPath(UnmarkedTitle(*this))) + (isNormal ? ".txt" : "");
}

SaveOutcome CQuenzDoc::OnSaveDocument(const std::string& path, FileFormat format,
                                      WriteFolder& folder) {
    std::optional<Message> error;
    {
        const WaitCursor wait;
        // `folder` works both ways: it tells WriteConverted where to write and then takes the
        // folder that was written into.
        FolderId written;
        error = WriteConverted(path, model_.Text().View(), format,
                               {.inFolder = folder, .writtenInto = &written});
        folder = written;
    }
    if (error) {
        // This message needs the text and the target code, where the others need just the path.
        if (*error == Str::NoFormInCode) {
            ShowFormlessMessage(model_.Text().View(), format.code);
        } else {
            ShowFileMessage(*error, path);
        }
        return WriteRefusal(*error);
    }
    // A binary document has no marks, and must not remove those of the same file read as text.
    return mode_ == DocMode::Binary ? SaveOutcome::Saved : SaveMarks(path);
}

SaveOutcome CQuenzDoc::SaveMarks(const std::string& path) const {
    const CabinetForm& form = g_cabinet.live.form;
    const AttributeOutcome outcome = WriteAttributeFile(
        path, model_.GetMarks(), {form.saveBookmarks != 0, form.saveTextMarks != 0}, [] {
            return ShowMessage(Str::ReplaceForeignAttributeFile, Buttons::OkCancel) == Answer::Ok;
        });
    // The message names the attribute file, or the document's path if no such name can be made. An
    // error is shown even when the marks count as done.
    if (outcome.error) ShowFileMessage(*outcome.error, MakeAttributeFileName(path).value_or(path));
    if (outcome.done) return SaveOutcome::Saved;
    // Neither done nor an error gives Failed without a message.
    return outcome.error ? WriteRefusal(*outcome.error) : SaveOutcome::Failed;
}

void CQuenzDoc::OnFileClose() {
    if (!SaveModified()) return;
    // Recorded once the user has let the close go ahead, and before it, as nothing here may touch
    // the document afterwards.
    g_operationRecorder.RecordFrameCommand(Cmd::FileClose);
    OnCloseDocument();
}

bool CQuenzDoc::OnFileSave() {
    const bool writable = CanReadAndWrite(Path());
    // A file that cannot be written is saved under another path, and the reason goes along. A
    // document that has no path yet needs no reason.
    const bool saved =
        writable ? DoSave(Path()) : DoSave({}, Path().empty() ? nullptr : &kUnwritableReason);
    // Recorded whether or not the save succeeded, unlike Save As.
    g_operationRecorder.RecordFrameCommand(Cmd::FileSave);
    return saved;
}

void CQuenzDoc::OnFileSaveAs() {
    std::string path;
    if (g_operationRecorder.IsPlaying()) {
        ByteReader reader(g_operationRecorder.ReplayData());
        // The record is a single C string, as written below; both sides must keep to that. A
        // broken or empty one is rejected here, because an empty path would make DoSave ask the
        // user during playback.
        path = reader.CString(kMaxPath - 1);
        if (!reader.Ok() || path.empty()) return g_operationRecorder.RejectReplayedRecord();
    }
    if (DoSave(path)) {
        // Playback does not ask, so only a path that the user chose may be recorded.
        g_operationRecorder.RecordFrameCommand(Cmd::FileSaveAs,
                                               ByteWriter().CString(Path()).Data());
    }
}
