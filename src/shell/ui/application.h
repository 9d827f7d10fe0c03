// The application object: the way documents come into the program.
#pragma once

#include <optional>
#include <string>

#include "platform/commands.h"
#include "platform/document.h"

// Set once at start-up by the folders that own the documents.
inline DocTemplate* g_textTemplate = nullptr;
inline DocTemplate* g_htmlTemplate = nullptr;
inline DocTemplate* g_fileListTemplate = nullptr;

struct SaveChoice {
    std::string path;
    FileFormat format;  // what the user left on "Auto" is the document's own
};

class CQuenzApp : public CommandTarget {
public:
    static CommandMap<CQuenzApp>& Commands();

    // Opens the file, or activates its document when it is open. Null on failure, which was
    // reported.
    Document* OpenDocumentFile(const std::string& path, const OpenRequest& request = {});
    // Opens it as its name and the Ctrl and Shift keys say.
    Document* OpenListedFile(const std::string& path);
    Document* NewTextDocument();

    // The Save As dialog. `formatFixed` disables the choice of the code and the line end.
    std::optional<SaveChoice> DoFileDialog(const std::string& proposedPath, FileFormat format,
                                           bool formatFixed);

protected:
    const CommandTable& Bindings() const override { return Commands(); }
};

CQuenzApp& App();
