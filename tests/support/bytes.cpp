/*
 * Builds byte strings for tests and lowers a process-wide limit for a while. The integer helpers
 * share one routine, and ending with a NUL is padding by one byte. The limit guard swaps the old
 * value out when it is built and back when it is destroyed.
 */
#include "support/bytes.h"

#include <iconv.h>
#include <sys/resource.h>

#include <stdexcept>
#include <utility>

namespace {

std::string LittleEndian(std::initializer_list<long> values, int size) {
    std::string bytes;
    for (const long value : values) {
        // The lowest byte goes first: 0x1234 with size 2 gives 34 12, and higher bytes are
        // dropped.
        for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
    }
    return bytes;
}

unsigned long ExchangeFileSizeLimit(unsigned long bytes) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit moves; the hard one stays, so that the soft one can be raised again.
    const unsigned long previous = std::exchange(limit.rlim_cur, bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
    return previous;
}

}  // namespace

std::string Le16(std::initializer_list<long> values) {
    return LittleEndian(values, 2);
}

std::string Le32(std::initializer_list<long> values) {
    return LittleEndian(values, 4);
}

std::string Nul(std::string_view text) {
    return Padded(text, text.size() + 1);
}

std::string Padded(std::string_view text, std::size_t size) {
    std::string bytes(text);
    // A text longer than `size` is cut.
    bytes.resize(size);
    return bytes;
}

std::string Repeat(std::string_view text, std::size_t times) {
    std::string bytes;
    for (std::size_t i = 0; i < times; ++i) bytes += text;
    return bytes;
}

std::string Iconv(std::string_view text, const char* from, const char* to) {
    std::string input(text);
    std::string output(input.size() * 5 + 8, '\0');
    char* in = input.data();
    char* out = output.data();
    std::size_t inLeft = input.size();
    std::size_t outLeft = output.size();
    iconv_t handle = iconv_open(to, from);
    iconv(handle, &in, &inLeft, &out, &outLeft);
    // Without input, iconv writes what returns a stateful encoding to its initial state, such as
    // the closing escape of ISO-2022-JP.
    iconv(handle, nullptr, nullptr, &out, &outLeft);
    iconv_close(handle);
    if (inLeft != 0) throw std::runtime_error(std::string("no form in ") + to);
    output.resize(output.size() - outLeft);
    return output;
}

FileSizeLimit::FileSizeLimit(unsigned long bytes) : previous_(ExchangeFileSizeLimit(bytes)) {}

FileSizeLimit::~FileSizeLimit() {
    ExchangeFileSizeLimit(previous_);
}
