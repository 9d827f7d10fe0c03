// Where the program keeps its own files. A path that cannot be told, or would be too long, is
// empty, and whatever needs it is skipped.
#pragma once

#include <string>

// Beside the executable; in the user's configuration folder when the user may not write there. The
// operation files lie here.
inline std::string g_ownFilesDirectory;

inline std::string g_programDataFilePath;  // varno.DAT
inline std::string g_keyFilePath;          // varno.key
inline std::string g_tempFilePath;         // varno.TM1
inline std::string g_defaultCabinetPath;   // varno.cab
inline std::string g_profilePath;          // varno.INI, always in the configuration folder

// Also creates the configuration folder.
void SetProgramPaths(const std::string& executablePath);
