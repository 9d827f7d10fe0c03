// One owner's share of the program data file.
#pragma once

#include "base/byte_io.h"

// The file is checked whole before anything is taken from it, so a damaged file changes nothing.
// Only the print layout and the search context have a 16-bit form; the others ignore `width`.
class DataBlock {
public:
    virtual ~DataBlock() = default;

    virtual void Save(ByteWriter& writer) const = 0;
    // Steps over the block, and fails the reader when it is not acceptable.
    virtual void Validate(ByteReader& reader, IntWidth width) const = 0;
    // Takes a block that `Validate` accepted.
    virtual void Load(ByteReader& reader, IntWidth width) = 0;
};
