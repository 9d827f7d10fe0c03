// The application object: the way documents come into the program.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/language.h"
#include "platform/commands.h"
#include "platform/document.h"
#include "shell/model/file_kind.h"
#include "shell/model/recent_files.h"

class CMainFrame;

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
    CQuenzApp();
    ~CQuenzApp() override;

    static CommandMap<CQuenzApp>& Commands();

    // Start-up and exit wire all the folders together, so they are defined in app/. `arguments` are
    // those after the program's name.
    void InitInstance(const std::string& executablePath, const std::vector<std::string>& arguments);
    void ExitInstance();

    void OnFileNew();
    void OnFileOpen();
    void OnOpenRecentFile(int index);
    void OpenInFrequentDir(int index);
    const RecentFiles& Recent() const { return recentFiles_; }

    // Opens the file, or activates its document when it is open. Null on failure, which was
    // reported.
    Document* OpenDocumentFile(const std::string& path, const OpenRequest& request = {});
    // Opens it as its name and the Ctrl and Shift keys say.
    Document* OpenListedFile(const std::string& path);
    Document* NewTextDocument();

    // The Save As dialog. `formatFixed` disables the choice of the code and the line end. `why`,
    // when given, says in a line why a Save asks for a name.
    std::optional<SaveChoice> DoFileDialog(const std::string& proposedPath, FileFormat format,
                                           bool formatFixed, const Phrase* why = nullptr);

protected:
    const CommandTable& Bindings() const override { return Commands(); }

private:
    void CreateMainFrame();
    void ReplayFileOpen();
    void OpenAs(const std::string& path, FileKind kind, TextCode code, bool readOnly);
    void ShowRecentFiles();

    std::unique_ptr<CMainFrame> frame_;
    RecentFiles recentFiles_;
    bool saveInCurrentDirectory_ = false;  // Save As proposes the name, but not the folder
};

CQuenzApp& App();

// New, Open, the recent files, the frequently used directories and About.
void BindApplicationCommands();
