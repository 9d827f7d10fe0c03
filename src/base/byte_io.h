// The one road for stored bytes: a bounds-checked little-endian reader and its writer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

// The width of an integer field: the older file layouts hold 16 bits where the current ones
// hold 32.
enum class IntWidth { Bits16, Bits32 };

// A read past the end gives zero or an empty text and marks the reader as failed for good, so a
// parser reads a whole record and asks `Ok` once.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

    bool Ok() const { return ok_; }
    std::size_t Position() const { return position_; }
    std::size_t Remaining() const { return bytes_.size() - position_; }
    bool AtEnd() const { return Remaining() == 0; }

    // Fails the reader unless `condition` holds; for the range checks of a parser.
    void Require(bool condition);
    void Skip(std::size_t count) { Bytes(count); }

    std::uint8_t U8() { return static_cast<std::uint8_t>(Unsigned(1)); }
    std::uint16_t U16() { return static_cast<std::uint16_t>(Unsigned(2)); }
    std::uint32_t U32() { return Unsigned(4); }
    std::int16_t I16() { return static_cast<std::int16_t>(U16()); }
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
    int Int(IntWidth width) { return width == IntWidth::Bits16 ? I16() : I32(); }

    std::string_view Bytes(std::size_t count);
    // A text and its NUL. Fails without a NUL, or when the text is longer than `maxLength`.
    std::string_view CString(std::size_t maxLength = std::string_view::npos);
    // A field of `size` bytes; the text ends at its first NUL, and is at most `size` - 1 long.
    std::string_view FixedString(std::size_t size);

private:
    std::uint32_t Unsigned(std::size_t size);

    std::string_view bytes_;
    std::size_t position_ = 0;
    bool ok_ = true;
};

class ByteWriter {
public:
    ByteWriter& U8(std::uint8_t value) { return Unsigned(value, 1); }
    ByteWriter& U16(std::uint16_t value) { return Unsigned(value, 2); }
    ByteWriter& U32(std::uint32_t value) { return Unsigned(value, 4); }
    ByteWriter& I32(std::int32_t value) { return U32(static_cast<std::uint32_t>(value)); }
    // A count or a length as a 32-bit integer.
    ByteWriter& Count(std::size_t value) { return U32(static_cast<std::uint32_t>(value)); }

    ByteWriter& Bytes(std::string_view bytes);
    ByteWriter& Zeros(std::size_t count);
    ByteWriter& CString(std::string_view text) { return Bytes(text).U8(0); }
    // A field of `size` bytes, padded with NULs, of which there is always one.
    ByteWriter& FixedString(std::string_view text, std::size_t size);

    // Fills in a 32-bit length or offset that was not known when its place was written.
    void PatchCount(std::size_t position, std::size_t value);

    std::size_t Size() const { return bytes_.size(); }
    const std::string& Data() const { return bytes_; }
    std::string Take() { return std::move(bytes_); }

private:
    ByteWriter& Unsigned(std::uint32_t value, std::size_t size);

    std::string bytes_;
};
