// Save and Save As of a document that is written in a character code and a line end of its own.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/file_format.h"
#include "base/files.h"
#include "platform/document.h"
#include "text/model/text_file.h"

// What a document knows of its file besides the path.
struct DocumentFile {
    FileFormat format;
    // While the file has something that the document lacks, Save asks for a name.
    FileLoss loss = FileLoss::None;
    // The folder that it was read from or last saved into: Save writes into no other.
    std::optional<FolderId> folder;
};

// Why a Save of a file that may not be written asks for a name.
inline constexpr Phrase kUnwritableReason{
    "The file cannot be written, so it is saved under a new name.",
    "ファイルに書き込めないため、新しい名前で保存します。"};

// Why Save As asks again after a save met a link that another user made.
inline constexpr Phrase kForeignLinkReason{
    "A link that another user made is in the way, so the file is saved under another name.",
    "他のユーザーが作ったリンクがあるため、別の名前で保存します。"};

// Why Save As asks after a Save found another folder where the file's had been.
inline constexpr Phrase kFolderReplacedReason{
    "The file's folder was replaced by another one, so the file is saved under another name.",
    "ファイルのフォルダーが置き換えられているため、別の名前で保存します。"};

enum class SaveOutcome { Saved, Failed, LinkRefused, FolderReplaced };

// Where a write must land, as Save knows it, and where it did.
using WriteFolder = std::optional<FolderId>;

// What a save that `write` refused with `error` leads to.
SaveOutcome WriteRefusal(const Message& error);

// Says so when the file at `path` was being saved when that save was cut off, and names the
// copies of its old content.
void ReportCutOffSave(const std::string& path);

// Writes with `write` to `path`, or to the name that the Save As dialog asks for when `path` is
// empty or the document does not hold its whole file; the dialog proposes `proposed`, says why it
// asks (`why`, or what the document lacks), and with `formatFixed` keeps the format as it was.
// Once written, the document has the path and is not modified, and `file` has the format and the
// folder. A Save writes only into `file`'s folder: `write` is given it, and gives back the folder
// that it wrote into. A write that met a link of another user's, or another folder, asks for
// another name.
bool SaveDocument(Document& document, const std::string& path, const std::string& proposed,
                  DocumentFile& file, bool formatFixed,
                  const std::function<SaveOutcome(const std::string& path, FileFormat format,
                                                  WriteFolder& folder)>& write,
                  const Phrase* why = nullptr);
