#include "text/ui/document_save.h"

#include <filesystem>
#include <memory>
#include <optional>

#include "base/files.h"

#include "shell/ui/application.h"

bool SaveDocument(Document& document, const std::string& path, const std::string& proposed,
                  DocumentFile& file, bool formatFixed,
                  const std::function<bool(const std::string& path, FileFormat format)>& write) {
    // Keeps the document alive through the dialog and the write.
    const std::shared_ptr<Document> keep = document.shared_from_this();
    std::optional<SaveChoice> choice = SaveChoice{path, file.format};
    const bool savingAs = path.empty() || !file.holdsWholeFile;
    if (savingAs) choice = App().DoFileDialog(proposed, file.format, formatFixed);
    if (!choice) return false;
    const FileFormat format = formatFixed ? file.format : choice->format;
    std::error_code unknown;
    const bool existed = std::filesystem::symlink_status(choice->path, unknown).type() !=
                         std::filesystem::file_type::not_found;
    if (!write(choice->path, format)) {
        // A failed Save As takes back the file that it made; one that was there stays.
        if (savingAs && !existed) RemoveFile(choice->path);
        return false;
    }

    file = {format, true};
    document.SetModifiedFlag(false);
    document.SetPath(choice->path);
    return true;
}
