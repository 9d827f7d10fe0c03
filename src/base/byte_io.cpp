/*
 * Turns stored bytes into integers and texts and back, lowest byte first. Reads go through
 * `Bytes`, which checks the bounds through `Require` and advances the position; writes append to
 * one growing string. After a failed check the reader yields only zeros and empty texts.
 */
#include "base/byte_io.h"

void ByteReader::Require(bool condition) {
    if (condition) return;
    ok_ = false;
    // Moving to the end makes `AtEnd` true, so a loop that reads until the end also stops after a
    // failure.
    position_ = bytes_.size();
}

std::string_view ByteReader::Bytes(std::size_t count) {
    // Comparing with what remains, rather than adding to the position, keeps a huge count from a
    // damaged file from overflowing.
    Require(count <= Remaining());
    if (!ok_) return {};
    position_ += count;
    return bytes_.substr(position_ - count, count);
}

std::string_view ByteReader::CString(std::size_t maxLength) {
    const std::size_t length = bytes_.substr(position_).find('\0');
    // The test for `npos` is needed because the default `maxLength` is `npos` too and would let a
    // missing NUL pass.
    Require(length != std::string_view::npos && length <= maxLength);
    // Takes the NUL along with the text, so the next read starts behind it, but leaves it out of
    // the result.
    return ok_ ? Bytes(length + 1).substr(0, length) : std::string_view();
}

std::string_view ByteReader::FixedString(std::size_t size) {
    // The whole field is consumed, whatever the length of the text in it; its last byte is never
    // part of the text.
    const std::string_view field = Bytes(size).substr(0, size - 1);
    return field.substr(0, field.find('\0'));
}

std::uint32_t ByteReader::Unsigned(std::size_t size) {
    std::uint32_t value = 0;
    int shift = 0;
    for (const char byte : Bytes(size)) {
        // The bytes 34 12 (hexadecimal) give 0x34 | 0x12 << 8 = 0x1234. Without the cast to
        // unsigned, a byte from 0x80 up could spread its sign over the higher bits.
        value |= std::uint32_t{static_cast<unsigned char>(byte)} << shift;
        shift += 8;
    }
    return value;
}

ByteWriter& ByteWriter::Bytes(std::string_view bytes) {
    bytes_ += bytes;
    return *this;
}

ByteWriter& ByteWriter::Zeros(std::size_t count) {
    bytes_.append(count, '\0');
    return *this;
}

ByteWriter& ByteWriter::FixedString(std::string_view text, std::size_t size) {
    // `size` must be at least 1, or `size - 1` wraps and nothing is cut. A text of 10 bytes in a
    // field of 8 keeps 7 and gets one NUL.
    text = text.substr(0, size - 1);
    return Bytes(text).Zeros(size - text.size());
}

void ByteWriter::PatchCount(std::size_t position, std::size_t value) {
    // The four bytes at `position` must have been written already, for instance by `Count(0)`; the
    // replacement is as long, so later offsets stay valid.
    bytes_.replace(position, 4, ByteWriter().Count(value).Data());
}

ByteWriter& ByteWriter::Unsigned(std::uint32_t value, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) bytes_ += static_cast<char>(value >> (8 * i));
    return *this;
}
