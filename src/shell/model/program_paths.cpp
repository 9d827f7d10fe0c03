#include "shell/model/program_paths.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "base/files.h"
#include "base/language.h"
#include "base/paths.h"

namespace {

std::string AbsolutePathIn(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && IsAbsolutePath(value) ? value : "";
}

std::string CreateConfigDirectory() {
    std::string base = AbsolutePathIn("XDG_CONFIG_HOME");
    if (base.empty()) {
        const std::string home = AbsolutePathIn("HOME");
        if (home.empty()) return {};
        base = JoinPath(home, ".config");
    }
    const std::string directory = JoinPath(base, "varno");
    std::error_code ignored;
    std::filesystem::create_directories(directory, ignored);
    return directory;
}

std::string OwnFile(const std::string& name) {
    const std::string path = JoinPath(g_ownFilesDirectory, name);
    return !g_ownFilesDirectory.empty() && path.size() < kMaxPath ? path : "";
}

}  // namespace

void SetProgramPaths(const std::string& executablePath) {
    const std::string config = CreateConfigDirectory();
    const std::string beside = DirectoryOf(executablePath);
    const std::string name = FileStem(executablePath);

    g_ownFilesDirectory = access(beside.c_str(), W_OK) == 0 ? beside : config;
    g_programDataFilePath = OwnFile(name + ".DAT");
    g_keyFilePath = OwnFile(name + ".key");
    g_tempFilePath = OwnFile(name + ".TM1");
    g_defaultCabinetPath = OwnFile(g_englishMode ? "varno.cab" : "varno-ja.cab");
    g_profilePath = config.empty() ? "" : JoinPath(config, name + ".INI");
    SetKeptCopyFolder(config);
}
