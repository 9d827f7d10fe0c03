// Test data that owes nothing to the code under test: bytes laid out by hand, text from iconv.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Little-endian integers, one after the other.
std::string Le16(std::initializer_list<long> values);
std::string Le32(std::initializer_list<long> values);
// The text and one NUL.
std::string Nul(std::string_view text);
// The text padded with NULs.
std::string Padded(std::string_view text, std::size_t size);
std::string Repeat(std::string_view text, std::size_t times);

// Throws when the text has no form in `to`.
std::string Iconv(std::string_view text, const char* from, const char* to);
inline std::string Sjis(std::string_view utf8) {
    return Iconv(utf8, "UTF-8", "CP932");
}

// Holds the process's file-size limit down, so that a longer write fails half-way.
class FileSizeLimit {
public:
    explicit FileSizeLimit(unsigned long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    unsigned long previous_;
};
