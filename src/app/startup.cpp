// The order in which the program comes up and goes down.
#include <QApplication>
#include <QFontDatabase>
#include <QImageReader>
#include <QStyle>
#include <thread>

#include "app/qt_setup.h"
#include "base/files.h"
#include "base/paths.h"
#include "base/threads.h"
#include "custom/ui/install.h"
#include "htmltags/model/html_mode.h"
#include "htmltags/ui/install.h"
#include "htmlvisual/ui/install.h"
#include "platform/command_widgets.h"
#include "platform/fonts.h"
#include "platform/messages.h"
#include "platform/qt_text.h"
#include "platform/svg_pictures.h"
#include "platform/workspace.h"
#include "res/strings.h"
#include "shell/model/cabinet.h"
#include "shell/model/command_line.h"
#include "shell/model/customize_data.h"
#include "shell/model/key_assign_table.h"
#include "shell/model/profile.h"
#include "shell/model/settings.h"
#include "shell/ui/application.h"
#include "shell/ui/cabinet_documents.h"
#include "shell/ui/install.h"
#include "shell/ui/main_frame.h"
#include "shell/ui/program_data.h"
#include "text/model/extract_settings.h"
#include "text/model/find_context.h"
#include "text/model/free_conversion.h"
#include "text/model/print_layout.h"
#include "text/ui/install.h"

namespace {

// What it finds damaged, to be shown in the program's face.
std::vector<Message> ReadOwnFiles(const std::string& executablePath) {
    SetProgramPaths(executablePath);
    g_profile.Load(g_profilePath);
    if (!LoadSettings()) Beep();
    g_htmlMode.LoadSettings();

    g_programDataFile.Register(DataSlot::PrintLayout, g_printLayout);
    g_programDataFile.Register(DataSlot::SearchContext, g_findContext);
    g_programDataFile.Register(DataSlot::ExtractLines, g_extractSettings);
    g_programDataFile.Register(DataSlot::FreeConversion, g_freeConversion);
    std::vector<Message> failures;
    if (auto failure = g_programDataFile.Load(g_programDataFilePath)) failures.push_back(*failure);
    if (auto failure = g_keyAssignTable.Load()) failures.push_back(*failure);
    return failures;
}

// The faces of the bars and of the text as the settings stand, in the order in which the window
// asks for them. A face that is not installed costs a font match.
std::vector<LogFont> FirstFaces() {
    const std::vector<TableFace> bars =
        g_englishMode ? std::vector{TableFace::Arial}
                      : std::vector{TableFace::Gothic, TableFace::PGothic, TableFace::Arial};
    std::vector<LogFont> faces;
    for (const TableFace face : bars) faces.push_back(TableLogFont(face, 0));
    faces.push_back(g_cabinet.live.form.font);
    return faces;
}

// In the order in which the window asks for them: its icon, the toolbar and the icon of the
// untitled document's window.
std::vector<PictureSize> FirstPictures() {
    std::vector<PictureSize> pictures;
    for (const int side : kWindowIconSides) pictures.push_back({IconResource("varno"), side});
    for (const Cmd id : g_customizeData.toolbarLayout) {
        if (const char* name = CommandIconName(id))
            pictures.push_back({IconResource(name), kToolbarIconSide});
    }
    pictures.push_back(
        {IconResource("document"), QApplication::style()->pixelMetric(QStyle::PM_SmallIconSize)});
    return pictures;
}

void InstallFeatures() {
    InstallShell();
    InstallText();
    InstallCustom();
    InstallHtmlTags();
    InstallHtmlVisual();
}

// The current cabinet is written at exit, so a file that is no cabinet must not become it.
void ChooseCabinet(const std::string& name) {
    const std::string path = FullPath(name);
    if (name.empty() || path.size() >= kMaxPath) return;
    if (const std::optional<Message> failure = ReadCabinet(path).failure) {
        ShowMessage(*failure);
    } else {
        g_cabinetPath = path;
    }
}

void OpenFirstDocuments(const CommandLine& commandLine) {
    ChooseCabinet(commandLine.cabinet);
    MainFrame().UpdateTitle();
    LoadCabinet(g_initialCabinetMode ? Documents::Leave : Documents::Reopen);

    Workspace& workspace = MainFrame().GetWorkspace();
    if (!commandLine.file.empty()) {
        const Document* document = App().OpenDocumentFile(commandLine.file);
        workspace.MaximizeActiveFrame();
        if (document != nullptr && commandLine.line > 0) {
            static_cast<TextView*>(document->Views().front())
                ->GotoLine(commandLine.line - 1, std::max(commandLine.column, 1) - 1);
        }
    }
    // A name that is too long for a document is reported.
    for (const std::string& path : commandLine.desktopFiles) App().OpenDocumentFile(path);
    if (!commandLine.desktopFiles.empty()) workspace.MaximizeActiveFrame();
    if (workspace.Documents().empty() && !g_invokeWithoutUntitled) App().NewTextDocument();
}

}  // namespace

void CQuenzApp::InitInstance(const std::string& executablePath,
                             const std::vector<std::string>& arguments) {
    // Reading the list of installed fonts takes as long as building the frame up to its first
    // font, so it is read meanwhile, and the face of the program's windows is looked up in it.
    // The font database guards itself with a lock. Where the system gives no thread, each is read
    // when it is first needed.
    std::jthread fontList = ThreadIfAny([] {
        QFontDatabase::families();
        ProgramFamily();
    });
    const std::vector<Message> failures = ReadOwnFiles(executablePath);
    // The faces are looked up and the pictures drawn meanwhile as well, each in time for the
    // first to show it. A face is looked up in the list of fonts, which is waited for.
    const std::jthread faces = ThreadIfAny([faces = FirstFaces()] {
        // Qt's image plugins, all of which the menu bar's first icon loads, come first.
        QImageReader::supportedImageFormats();
        // Their names are bytes of code page 932, whose table is built while the list is read.
        for (const LogFont& face : faces) FromBytes(face.faceName, CodePage::ShiftJis932);
        QFontDatabase::families();
        for (const LogFont& face : faces) DisplayFamily(face);
    });
    PicturesAhead pictures(FirstPictures());
    // A window takes the program's face as it is made. Where that is a face of its own, this
    // thread waits for the answer rather than reading the font list itself.
    if (!g_englishMode && fontList.joinable()) fontList.join();
    UseProgramFont();
    for (const Message& failure : failures) ShowMessage(failure);
    CreateMainFrame();
    InstallFeatures();
    frame_->ShowWithSavedPlacement();
    OpenFirstDocuments(ParseCommandLine(arguments));
}

void CQuenzApp::ExitInstance() {
    SaveSettings();
    g_htmlMode.SaveSettings();
    recentFiles_.Save();
    // The settings file is written without a word, but for a link that is not followed.
    if (g_profile.Save() == FileError::ForeignLink) {
        ShowFileMessage(Str::LinkNotFollowed, g_profile.Path());
    }
    SaveProgramData();
    // Conversions no longer pass through this file; one that an earlier version left goes.
    RemoveFile(g_tempFilePath);
}
