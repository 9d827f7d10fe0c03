#include "text/ui/document_save.h"

#include <memory>
#include <optional>

#include "shell/ui/application.h"

bool SaveDocument(Document& document, const std::string& path, const std::string& proposed,
                  DocumentFile& file, bool formatFixed,
                  const std::function<bool(const std::string& path, FileFormat format)>& write) {
    // Keeps the document alive through the dialog and the write.
    const std::shared_ptr<Document> keep = document.shared_from_this();
    std::optional<SaveChoice> choice = SaveChoice{path, file.format};
    if (path.empty() || !file.holdsWholeFile) {
        choice = App().DoFileDialog(proposed, file.format, formatFixed);
    }
    if (!choice) return false;
    const FileFormat format = formatFixed ? file.format : choice->format;
    if (!write(choice->path, format)) return false;

    file = {format, true};
    document.SetModifiedFlag(false);
    document.SetPath(choice->path);
    return true;
}
