// An open text or binary file.
#pragma once

#include <string>
#include <string_view>

#include "base/log_font.h"
#include "shell/ui/text_window.h"
#include "text/model/text_model.h"
#include "text/ui/document_save.h"

// How a document's windows lay it out. It is taken from the cabinet.
struct DisplaySettings {
    int lineSpacing = 0;  // 0.1 mm
    int charSpacing = 0;  // 0.1 mm
    LogFont font;
};

// Any change of the model marks the document modified. The edits here are those of the model with
// their questions and messages added; asking `IsReadOnlyBeep` first is the caller's part.
class CQuenzDoc : public TextDocument, private TextObserver {
public:
    CQuenzDoc(DocTemplate& owner, const OpenRequest& request);

    static CommandMap<CQuenzDoc>& Commands();

    TextModel& Model() { return model_; }
    const TextModel& Model() const { return model_; }
    const DisplaySettings& Display() const { return display_; }

    DocMode Mode() const override { return mode_; }
    bool IsHtml() const override { return html_ && mode_ == DocMode::Text; }
    FileFormat Format() const override { return file_.format; }
    void ApplyViewSettings(int foldWidth = 0) override;

    // Whether the text can grow by that many bytes; says so when it cannot.
    bool EnsureCapacity(int moreBytes);
    // False when the edit was refused or the user cancelled; nothing has changed then.
    bool Replace(TextRange range, std::string_view bytes, UndoStyle style = UndoStyle::Separate);
    bool Insert(Offset pos, std::string_view bytes) { return Replace({pos, pos}, bytes); }
    // For what the user adds: refused, changing nothing, where no row would show it.
    bool ReplaceShown(TextRange range, std::string_view bytes,
                      UndoStyle style = UndoStyle::Separate);
    bool Delete(TextRange range) { return Replace(range, {}); }
    // One edit of any size, or several as `TextModel::ReplaceEach` takes them.
    bool Apply(std::span<const Edit> edits);
    // Each takes one step, and returns the place for the caret when it did.
    std::optional<Offset> Undo();
    std::optional<Offset> Redo();
    bool AppendOutput(std::string_view bytes, Caret caret = Caret::Follow) override;
    int OutputRoom() const override { return kMaxTextLength - model_.Length(); }
    // Shows the limit that the model met, if any. The edits above do so themselves.
    void ShowWarning();

    bool OnOpenDocument(const std::string& path) override;
    bool DoSave(const std::string& path) override;
    // With an empty `path`, asks for a name and shows `why`.
    bool DoSave(const std::string& path, const Phrase* why);

    void OnFileClose();
    // True when the file was written.
    bool OnFileSave();
    void OnFileSaveAs();

protected:
    const CommandTable& Bindings() const override { return Commands(); }

private:
    void OnTextChanged(const TextChange& change) override;
    void TakeViewSettings(int foldWidth);
    // Shows why an edit was refused, or the limit that it met. True when it was done.
    bool Report(EditResult result);
    std::optional<Offset> TakeStep(bool overUndoSize, std::optional<Offset> (TextModel::*step)());

    std::string ProposedPath() const;
    SaveOutcome OnSaveDocument(const std::string& path, FileFormat format, WriteFolder& folder);
    SaveOutcome SaveMarks(const std::string& path) const;

    DocMode mode_;
    bool html_;
    TextCode requestedCode_;
    DocumentFile file_;
    DisplaySettings display_;
    TextModel model_;
};

void BindDocumentCommands();
