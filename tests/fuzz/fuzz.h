// What the fuzz targets share. Each defines `Fuzz`, which must survive any input.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/byte_io.h"
#include "support/temp_dir.h"

void Fuzz(std::string_view input);

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz({reinterpret_cast<const char*>(data), size});
    return 0;
}

inline void Require(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}

inline const TempDir& Scratch() {
    static const TempDir folder;
    return folder;
}

// The fuzzer would rarely hit on a file that starts with its own length. The input's first byte
// chooses between that length in 32 bits, in 16 bits, and the bytes as they are.
inline std::string WithOwnLength(std::string_view input) {
    ByteReader reader(input);
    const int choice = reader.U8() % 3;
    const std::string_view rest = reader.Bytes(reader.Remaining());
    ByteWriter file;
    if (choice == 0) file.Count(rest.size() + 4);
    if (choice == 1) file.U16(static_cast<std::uint16_t>(rest.size() + 2));
    return file.Bytes(rest).Take();
}
