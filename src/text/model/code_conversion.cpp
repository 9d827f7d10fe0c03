#include "text/model/code_conversion.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <new>
#include <vector>

#include "base/code_page.h"
#include "base/files.h"
#include "res/strings.h"
#include "res/strings_document.h"
#include "shell/model/settings.h"
#include "text/model/positions.h"
#include "text/model/width_conversion.h"

namespace {

using Byte = unsigned char;
using Pair = std::array<char, 2>;

constexpr char kEscape = 0x1B;
constexpr std::string_view kKanjiIn = "\x1B$B";
constexpr std::string_view kKanjiOut = "\x1B(B";
constexpr char kEucKanaShift = '\x8E';
// Leads a character of the supplementary set, in two further bytes.
constexpr char kEucSupplementShift = '\x8F';
constexpr std::string_view kGetaMark = "\x81\xAC";

// The byte that names the first of the 94 rows, and the first of the 94 cells of a row.
constexpr int kJisBase = 0x21;
constexpr int kEucBase = 0xA1;
constexpr int kCellsPerRow = 94;

constexpr bool IsAscii(char c) {
    return static_cast<Byte>(c) < 0x80;
}
constexpr bool IsLineEndByte(char c) {
    return c == '\r' || c == '\n';
}
constexpr bool IsCellByte(char c, int base) {
    return static_cast<Byte>(c) >= base && static_cast<Byte>(c) < base + kCellsPerRow;
}

bool StartsWithKanjiIn(std::string_view bytes) {
    return bytes.starts_with(kKanjiIn) || bytes.starts_with("\x1B$@");
}
bool StartsWithKanjiOut(std::string_view bytes) {
    return bytes.starts_with(kKanjiOut) || bytes.starts_with("\x1B(J");
}

// One lead byte serves two rows. Lead bytes skip 0xA0..0xDF, and trail bytes skip 0x7F.
constexpr Pair PairToShiftJis(char first, char second, int base) {
    const int row = static_cast<Byte>(first) - base;
    const int cell = static_cast<Byte>(second) - base + row % 2 * kCellsPerRow;
    return {static_cast<char>(row / 2 + (row < 62 ? 0x81 : 0xC1)),
            static_cast<char>(cell + (cell < 63 ? 0x40 : 0x41))};
}

// Nothing unless `text` starts with a pair that lies in the 94 rows.
std::optional<Pair> PairFromShiftJis(std::string_view text, int base) {
    if (text.size() < 2 || !IsLeadByte932(text[0])) return std::nullopt;
    const int lead = static_cast<Byte>(text[0]);
    const int trail = static_cast<Byte>(text[1]);
    if (lead > 0xEF || trail < 0x40 || trail == 0x7F || trail > 0xFC) return std::nullopt;
    const int cell = trail - (trail < 0x7F ? 0x40 : 0x41);
    const int row = (lead - (lead < 0xA0 ? 0x81 : 0xC1)) * 2 + cell / kCellsPerRow;
    return Pair{static_cast<char>(base + row), static_cast<char>(base + cell % kCellsPerRow)};
}

TextCode DetectCharacterCode(std::string_view sample, LineEnd lineEnd,
                             const DetectionRules& rules) {
    const std::size_t escape = sample.find(kEscape);
    if (escape != sample.npos && StartsWithKanjiIn(sample.substr(escape))) return TextCode::Jis;
    if (rules.crlfMeansShiftJis && lineEnd == LineEnd::CrLf) return TextCode::ShiftJis;

    const auto neverInEuc = [](Byte b) { return b >= 0x80 && b <= 0x9F && b != 0x8E && b != 0x8F; };
    if (std::ranges::any_of(sample, neverInEuc)) return TextCode::ShiftJis;
    return std::ranges::all_of(sample, IsAscii) ? TextCode::ShiftJis : TextCode::Euc;
}

bool IsUtf8(std::string_view bytes) {
    int missing = 0;
    for (const Byte byte : bytes) {
        const int ones = std::countl_one(byte);
        if ((ones == 1) != (missing > 0) || ones > 4) return false;
        missing = ones == 1 ? missing - 1 : std::max(ones - 1, 0);
    }
    return missing == 0;
}

// An accented letter of UTF-8, or two of Latin-1 in a row, is also a well-formed EUC character.
// Under a Western font that is what they are, and converting them would show other letters.
bool IsWesternText(std::string_view bytes, const DetectionRules& rules) {
    const auto asciiOrLatinLetter = [](Byte b) { return b < 0x80 || b >= 0xC0; };
    return !rules.leadBytes && (std::ranges::all_of(bytes, asciiOrLatinLetter) || IsUtf8(bytes));
}

FileFormat FormatToRead(std::string_view start, TextCode requested, const DetectionRules& rules) {
    FileFormat format = DetectCode(start, rules);
    if (requested == TextCode::Auto) return format;
    const bool converts = requested == TextCode::Jis || requested == TextCode::Euc;
    format.code = converts ? requested : TextCode::ShiftJis;
    return format;
}

std::optional<ConvertedText> ConvertFrom(std::string_view bytes, FileFormat format) {
    if (format == FileFormat{}) return std::nullopt;
    ConvertedText text{format.lineEnd == LineEnd::CrLf ? std::string(bytes) : LineEndsToCrlf(bytes),
                       format};
    text.mixedLineEnds = format.lineEnd != LineEnd::CrLf &&
                         bytes.find(format.lineEnd == LineEnd::Lf ? '\r' : '\n') != bytes.npos;
    if (format.code == TextCode::Jis) text.lossless = JisToShiftJis(text.bytes);
    if (format.code == TextCode::Euc) {
        const Fidelity fidelity = EucToShiftJis(text.bytes);
        text.lossless = fidelity == Fidelity::Exact;
        text.substituted = fidelity == Fidelity::Substituted;
    }
    return text;
}

std::optional<std::string> ConvertTo(std::string_view text, FileFormat format) {
    std::string bytes = CrlfToLineEnd(text, format.lineEnd);
    if (format.code == TextCode::Jis) return ShiftJisToJis(bytes);
    if (format.code == TextCode::Euc) return ShiftJisToEuc(bytes);
    return bytes;
}

std::optional<Message> WriteBytes(const std::string& path, std::string_view bytes) {
    const std::optional<FileError> error = ReplaceFile(path, bytes);
    if (!error) return std::nullopt;
    if (error == FileError::ForeignLink) return Str::LinkNotFollowed;
    return error == FileError::Transfer ? Str::FailedToSave : Str::InvalidFilename;
}

}  // namespace

// Both the index and the value are two bytes as they lie in memory; 0 for no EUC pair.
std::vector<std::uint16_t> BuildEucTable() {
    std::vector<std::uint16_t> table(0x10000);
    for (int cell = 0; cell < kCellsPerRow * kCellsPerRow; ++cell) {
        const Pair euc{static_cast<char>(kEucBase + cell / kCellsPerRow),
                       static_cast<char>(kEucBase + cell % kCellsPerRow)};
        table[std::bit_cast<std::uint16_t>(euc)] =
            std::bit_cast<std::uint16_t>(PairToShiftJis(euc[0], euc[1], kEucBase));
    }
    return table;
}

LineEnd DetectLineEnd(std::string_view start) {
    const std::size_t first = FindLineEndByte(start);
    if (first == start.npos) return LineEnd::CrLf;
    if (first >= kDetectionSampleSize) start.remove_prefix(first);

    const std::string_view sample = start.substr(0, kDetectionSampleSize);
    if (start.substr(0, sample.size() + 1).find(kCrLf) != start.npos) return LineEnd::CrLf;
    // One stray CR must not make a CR file of an LF file.
    const auto crLead = std::ranges::count(sample, '\r') - std::ranges::count(sample, '\n');
    const bool isCr = crLead != 0 ? crLead > 0 : sample[sample.find_last_of(kCrLf)] == '\r';
    return isCr ? LineEnd::Cr : LineEnd::Lf;
}

std::size_t FindLineEndByte(std::string_view bytes) {
    const std::size_t lf = bytes.find('\n');
    return std::min(lf, bytes.substr(0, lf).find('\r'));
}

DetectionRules RulesInForce() {
    return {.crlfMeansShiftJis = g_crlfEqualSjis != 0, .leadBytes = LeadBytesInForce()};
}

FileFormat DetectCode(std::string_view start, const DetectionRules& rules) {
    if (start.size() <= 1) return {};
    const LineEnd lineEnd = DetectLineEnd(start);
    return {DetectCharacterCode(start.substr(0, kDetectionSampleSize), lineEnd, rules), lineEnd};
}

std::string LineEndsToCrlf(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size() + bytes.size() / 16);
    std::size_t cr = bytes.find('\r');
    std::size_t lf = bytes.find('\n');
    std::size_t from = 0;
    for (std::size_t end = 0; (end = std::min(cr, lf)) != bytes.npos;) {
        text.append(bytes.substr(from, end - from)).append(kCrLf);
        from = end + (lf == end + 1 ? 2 : 1);
        if (cr < from) cr = bytes.find('\r', from);
        if (lf < from) lf = bytes.find('\n', from);
    }
    text += bytes.substr(from);
    return text;
}

std::string CrlfToLineEnd(std::string_view text, LineEnd lineEnd) {
    if (lineEnd != LineEnd::Cr && lineEnd != LineEnd::Lf) return std::string(text);
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t end = 0; (end = text.find(kCrLf)) != text.npos; text.remove_prefix(end + 2)) {
        bytes += text.substr(0, end);
        bytes += lineEnd == LineEnd::Cr ? '\r' : '\n';
    }
    bytes += text;
    return bytes;
}

bool JisToShiftJis(std::string& bytes) {
    char* out = bytes.data();
    bool kanji = false;
    bool lossless = true;
    for (std::string_view rest = bytes; !rest.empty();) {
        const char first = rest[0];
        if (first == kEscape && (StartsWithKanjiIn(rest) || (kanji && StartsWithKanjiOut(rest)))) {
            kanji = StartsWithKanjiIn(rest);
            rest.remove_prefix(3);
        } else if (!kanji || rest.size() == 1 || IsLineEndByte(first)) {
            lossless &= IsAscii(first) || IsHalfWidthKana(first);
            *out++ = first;
            rest.remove_prefix(1);
        } else {
            const bool valid = IsCellByte(first, kJisBase) && IsCellByte(rest[1], kJisBase);
            const Pair pair = valid ? PairToShiftJis(first, rest[1], kJisBase) : Pair{};
            lossless &= valid;
            out = std::ranges::copy(pair, out).out;
            rest.remove_prefix(2);
        }
    }
    bytes.resize(static_cast<std::size_t>(out - bytes.data()));
    return lossless;
}

Fidelity EucToShiftJis(std::string& bytes) {
    static const std::vector<std::uint16_t> table = BuildEucTable();
    const std::uint16_t* const pairs = table.data();
    const char* in = bytes.data();
    const char* const end = in + bytes.size();
    char* out = bytes.data();
    bool lossless = true;
    bool substituted = false;
    // The string's closing NUL stands in for the byte after the last.
    while (in != end) {
        std::uint16_t two = 0;
        std::memcpy(&two, in, sizeof two);
        const bool twoAscii = (two & 0x8080) == 0 && end - in >= 2;
        if (const std::uint16_t converted = twoAscii ? two : pairs[two]; converted != 0) {
            std::memcpy(out, &converted, sizeof converted);
            in += 2;
            out += 2;
        } else if (const char first = *in++; IsAscii(first)) {
            *out++ = first;
        } else if (first == kEucKanaShift && IsHalfWidthKana(*in)) {
            *out++ = *in++;
        } else if (first == kEucSupplementShift && end - in >= 2 && IsCellByte(in[0], kEucBase) &&
                   IsCellByte(in[1], kEucBase)) {
            // Three bytes become two, so the output stays behind the input.
            out = std::ranges::copy(kGetaMark, out).out;
            in += 2;
            substituted = true;
        } else {
            lossless = false;
        }
    }
    bytes.resize(static_cast<std::size_t>(out - bytes.data()));
    if (!lossless) return Fidelity::Lossy;
    return substituted ? Fidelity::Substituted : Fidelity::Exact;
}

std::optional<std::string> ShiftJisToJis(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    bool kanji = false;
    while (!text.empty()) {
        const std::optional<Pair> pair = PairFromShiftJis(text, kJisBase);
        if (pair.has_value() != kanji) bytes += pair ? kKanjiIn : kKanjiOut;
        kanji = pair.has_value();
        if (pair) {
            bytes.append(pair->data(), pair->size());
        } else if (IsHalfWidthKana(text[0]) || (IsAscii(text[0]) && !StartsWithKanjiIn(text))) {
            bytes += text[0];
        } else {
            return std::nullopt;
        }
        text.remove_prefix(pair ? 2 : 1);
    }
    if (kanji) bytes += kKanjiOut;
    return bytes;
}

std::optional<std::string> ShiftJisToEuc(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    while (!text.empty()) {
        const std::optional<Pair> pair = PairFromShiftJis(text, kEucBase);
        if (pair) {
            bytes.append(pair->data(), pair->size());
        } else if (IsHalfWidthKana(text[0])) {
            bytes += {kEucKanaShift, text[0]};
        } else if (IsAscii(text[0])) {
            bytes += text[0];
        } else {
            return std::nullopt;
        }
        text.remove_prefix(pair ? 2 : 1);
    }
    return bytes;
}

std::optional<ConvertedText> ConvertToShiftJis(std::string_view bytes, TextCode requested,
                                               const DetectionRules& rules) {
    if (bytes.size() > kMaxConvertedSize) return std::nullopt;
    const FileFormat format = FormatToRead(bytes, requested, rules);
    if (requested != TextCode::Auto) return ConvertFrom(bytes, format);

    if (format.code != TextCode::Euc || !IsWesternText(bytes, rules)) {
        std::optional<ConvertedText> text = ConvertFrom(bytes, format);
        if (!text || text->lossless || text->substituted) return text;
    }
    return ConvertFrom(bytes, {TextCode::ShiftJis, format.lineEnd});
}

std::optional<ConvertedText> ReadFileAsShiftJis(const std::string& path, TextCode requested,
                                                const DetectionRules& rules) {
    InputFile file(path);
    if (file.Size() > kMaxConvertedSize) return std::nullopt;
    std::array<char, kDetectionSampleSize + 1> buffer;
    const std::string_view start(buffer.data(), file.Read(buffer));
    const bool showsLineEnd = FindLineEndByte(start) != start.npos;
    if (showsLineEnd && FormatToRead(start, requested, rules) == FileFormat{}) return std::nullopt;
    file.Rewind();
    std::string bytes(file.Size(), '\0');
    bytes.resize(file.Read(bytes));
    if (file.Error()) return std::nullopt;
    return ConvertToShiftJis(bytes, requested, rules);
}

std::optional<Message> WriteConverted(const std::string& path, std::string_view text,
                                      FileFormat format) try {
    if (format == FileFormat{}) return WriteBytes(path, text);
    const std::optional<std::string> bytes = ConvertTo(text, format);
    if (!bytes) return Str::FailedToSave;
    // The CRs that opening added do not count: a file that could be opened can be saved.
    if (std::min(text.size(), bytes->size()) > kMaxConvertedSize) return Str::TooLargeToConvert;
    return WriteBytes(path, *bytes);
} catch (const std::bad_alloc&) {
    return Str::MemoryInsufficient;
}
