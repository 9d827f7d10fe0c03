#include "text/ui/document_save.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include <QStringList>

#include "base/files.h"
#include "platform/messages.h"
#include "platform/qt_text.h"
#include "res/strings.h"

#include "shell/ui/application.h"

namespace {

// Why a Save asks for a name; by `FileLoss`.
constexpr Phrase kLossReasons[] = {
    {},
    {"Only part of the file was read, so it is saved under a new name.",
     "ファイルの一部しか読み込んでいないため、新しい名前で保存します。"},
    {"The file's line ends would not come back as they were, so it is saved under a new name.",
     "ファイルの改行を元どおりに保存できないため、新しい名前で保存します。"},
    {"Some characters of the file could not be read as they are, so it is saved under a new name.",
     "ファイルの一部の文字をそのまま読み込めなかったため、新しい名前で保存します。"},
};

}  // namespace

SaveOutcome WriteRefusal(const Message& error) {
    if (error == Str::LinkNotFollowed) return SaveOutcome::LinkRefused;
    return error == Str::FolderReplaced ? SaveOutcome::FolderReplaced : SaveOutcome::Failed;
}

void ReportCutOffSave(const std::string& path) {
    const std::vector<std::string> copies = FindKeptCopies(path);
    if (copies.empty()) return;
    QStringList names;
    for (const std::string& copy : copies) names << FromPath(copy);
    ShowMessage(Tr(Str::SaveWasCutOff).arg(FromPath(path), names.join(", ")));
}

bool SaveDocument(Document& document, const std::string& path, const std::string& proposed,
                  DocumentFile& file, bool formatFixed,
                  const std::function<SaveOutcome(const std::string& path, FileFormat format,
                                                  WriteFolder& folder)>& write,
                  const Phrase* why) {
    // Keeps the document alive through the dialog and the write.
    const std::shared_ptr<Document> keep = document.shared_from_this();
    std::optional<SaveChoice> choice = SaveChoice{path, file.format};
    bool savingAs = path.empty() || file.loss != FileLoss::None;
    if (path.empty()) {
        choice = App().DoFileDialog(proposed, file.format, formatFixed, why);
    } else if (file.loss != FileLoss::None) {
        const Phrase& lacking = kLossReasons[static_cast<std::size_t>(file.loss)];
        choice = App().DoFileDialog(proposed, file.format, formatFixed, &lacking);
    }
    for (;;) {
        if (!choice) return false;
        const FileFormat format = formatFixed ? file.format : choice->format;
        std::error_code unknown;
        const bool existed = std::filesystem::symlink_status(choice->path, unknown).type() !=
                             std::filesystem::file_type::not_found;
        // A name of the user's choosing, also one given to a replayed Save As, may be anywhere.
        const bool ownName = !savingAs && choice->path == document.Path();
        WriteFolder folder = ownName ? file.folder : std::nullopt;
        const SaveOutcome outcome = write(choice->path, format, folder);
        if (outcome == SaveOutcome::Saved) {
            file = {format, FileLoss::None, folder};
            document.SetModifiedFlag(false);
            document.SetPath(choice->path);
            return true;
        }
        // A failed Save As takes back the file that it made, in the folder that it made it in; one
        // that was there stays.
        if (savingAs && !existed && folder) RemoveFile(choice->path, folder);
        if (outcome != SaveOutcome::LinkRefused && outcome != SaveOutcome::FolderReplaced) {
            return false;
        }
        choice = App().DoFileDialog(
            choice->path, file.format, formatFixed,
            outcome == SaveOutcome::LinkRefused ? &kForeignLinkReason : &kFolderReplacedReason);
        savingAs = true;
    }
}
