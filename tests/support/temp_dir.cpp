/*
 * Makes a uniquely named folder, and reads and writes whole files by names relative to it.
 */
#include "support/temp_dir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

TempDir::TempDir() : path_(fs::canonical(fs::temp_directory_path()) / "varno-XXXXXX") {
    // mkdtemp() replaces the six X's inside `path_` itself.
    if (mkdtemp(path_.data()) == nullptr) throw std::runtime_error("cannot create " + path_);
}

TempDir::~TempDir() {
    // Takes the error that would otherwise be thrown from a destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string TempDir::Path(std::string_view name) const {
    return fs::path(path_) / name;
}

std::string TempDir::Write(std::string_view name, std::string_view bytes) const {
    const fs::path path = Path(name);
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

std::string TempDir::Read(std::string_view name) const {
    std::ostringstream bytes;
    // A file that cannot be opened reads as empty, so callers can poll for it.
    bytes << std::ifstream(Path(name), std::ios::binary).rdbuf();
    return bytes.str();
}
