#include "text/model/file_scan.h"

#include <algorithm>
#include <cstring>

#include "base/paths.h"
#include "text/model/tag_line.h"

namespace {

// The line is shown from its start when the find string would end within this many bytes of it.
constexpr int kHitInSight = 240;

// The first CR or LF in [from, to), or `to`.
Offset FirstBreakByte(std::string_view bytes, Offset from, Offset to) {
    for (const char byte : {'\r', '\n'}) {
        const auto size = static_cast<std::size_t>(to - from);
        if (const void* found = std::memchr(bytes.data() + from, byte, size))
            to = static_cast<Offset>(static_cast<const char*>(found) - bytes.data());
    }
    return to;
}

// The last CR or LF in [from, to), or `from - 1`.
Offset LastBreakByte(std::string_view bytes, Offset from, Offset to) {
    for (const char byte : {'\r', '\n'}) {
        if (const void* found =
                memrchr(bytes.data() + from, byte, static_cast<std::size_t>(to - from)))
            from = static_cast<Offset>(static_cast<const char*>(found) - bytes.data()) + 1;
    }
    return from - 1;
}

// The text of the hit's line, as far as a result line can hold it.
std::string_view TextAround(const SearchSpan& span, Offset hit, int findLength) {
    const Offset farthest = std::max(hit - kHitInSight, 0);
    Offset begin = std::max(LastBreakByte(span.bytes, farthest, hit) + 1, farthest);
    if (hit - begin + findLength >= kHitInSight) begin = hit;
    const Offset limit = std::min(span.Length(), begin + static_cast<int>(kMaxResultLength) + 1);
    const Offset end = FirstBreakByte(span.bytes, std::min(hit, limit), limit);
    return span.Part({begin, std::max(end, hit)});
}

}  // namespace

void FileScanner::Scan(const std::string& path, NameInFolder file, ScanSink& sink) {
    const WordMatcher* words = matcher_.Words();
    if (words != nullptr && words->NeedsSeveralWords() &&
        !SatisfiesWords(path, file, *words, sink)) {
        return;
    }

    // No overlap of chunks is enough for a repeat, so it gets any line that a document could hold.
    const bool repeats = matcher_.Regex() != nullptr && matcher_.Regex()->HasRepeat();
    ChunkReader reader(path, file, settings_.code, buffer_,
                       repeats ? settings_.longestLine : kChunkSize, settings_.Detection(),
                       sink.Room());
    pathText_ = PathAsText(path, ResultPage());
    int overrun = 0;  // by how much the last hit reaches into the next chunk's own part
    while (const std::optional<Chunk> chunk = reader.Next()) {
        overrun = FindInChunk(reader, *chunk, overrun, sink);
        if (!sink.GoesOn()) return;
    }
}

bool FileScanner::SatisfiesWords(const std::string& path, NameInFolder file,
                                 const WordMatcher& words, ScanSink& sink) {
    ChunkReader reader(path, file, settings_.code, buffer_, kChunkSize, settings_.Detection());
    WordMatcher::Presence present;
    while (const std::optional<Chunk> chunk = reader.Next()) {
        words.MarkWordsPresent(chunk->span, {chunk->own.begin, chunk->span.Length()}, present);
        if (!sink.GoesOn()) return false;
        if (words.EvaluateWordExpression(present)) return true;
    }
    return false;
}

int FileScanner::FindInChunk(ChunkReader& reader, const Chunk& chunk, int overrun, ScanSink& sink) {
    const RegexMatcher* regex = matcher_.Regex();
    if (regex != nullptr && (regex->HasRepeat() || regex->LineFilter() != nullptr))
        return MarkInChunk(reader, chunk, overrun, sink);
    SearchSpan text = chunk.span;
    text.bytes = text.bytes.substr(0, static_cast<std::size_t>(chunk.textEnd));
    Offset from = chunk.own.begin + overrun;
    while (from <= text.Length()) {
        const std::optional<TextRange> found = matcher_.Find(text, {from, text.Length()});
        if (!found || (found->begin >= chunk.own.end && !chunk.endsFile)) break;
        ReportHit(reader, chunk, text, found->begin, sink);
        if (!sink.GoesOn()) return 0;
        from = matcher_.Plain() != nullptr ? found->end : text.NextChar(found->begin);
    }
    return std::max(from - chunk.own.end, 0);
}

// A hit of a repeat may run on to the end of the line, and the next hit begins a character after
// this one: the hits are found all at once, so that none is looked for again. Where the pattern
// holds a string, only the lines that have it are searched.
int FileScanner::MarkInChunk(ChunkReader& reader, const Chunk& chunk, int overrun, ScanSink& sink) {
    const RegexMatcher& regex = *matcher_.Regex();
    const PlainMatcher* filter = regex.LineFilter();
    SearchSpan text = chunk.span;
    text.bytes = text.bytes.substr(0, static_cast<std::size_t>(chunk.textEnd));
    SearchSpan bytes = text;  // where the string is looked for, at every byte
    bytes.leadBytes = false;
    const auto mayReport = [&chunk](Offset pos) { return pos < chunk.own.end || chunk.endsFile; };

    Offset next = chunk.own.begin + overrun;  // where the next hit may begin
    for (Offset from = next; from <= text.Length() && mayReport(from);) {
        TextRange lines{from, text.Length()};
        if (filter != nullptr) {
            const std::optional<TextRange> found = filter->Find(bytes, lines);
            if (!found) break;
            lines.begin = found->begin;
            while (lines.begin > from && !text.IsBreakByte(lines.begin - 1)) --lines.begin;
            lines.end = found->end;
            while (lines.end < text.Length() && !text.IsBreakByte(lines.end)) ++lines.end;
        }
        regex.MarkHitStarts(text, lines, hitStarts_);
        for (Offset pos = std::max(next, lines.begin); pos <= lines.end; ++pos) {
            if (!hitStarts_[static_cast<std::size_t>(pos - lines.begin)]) continue;
            if (!mayReport(pos)) return std::max(next - chunk.own.end, 0);
            ReportHit(reader, chunk, text, pos, sink);
            if (!sink.GoesOn()) return 0;
            next = text.NextChar(pos);
            pos = next - 1;
        }
        from = lines.end + 1;
    }
    return std::max(next - chunk.own.end, 0);
}

CodePage FileScanner::ResultPage() const {
    return settings_.leadBytes ? CodePage::ShiftJis932 : CodePage::Western1252;
}

void FileScanner::ReportHit(ChunkReader& reader, const Chunk& chunk, const SearchSpan& text,
                            Offset hit, ScanSink& sink) {
    hit = text.WithWholeLineEnds({hit, hit}).begin;
    const long line = reader.LineEndsBefore(chunk.start + hit) + 1;
    FormatResultLine(resultLine_, pathText_, line, TextAround(text, hit, settings_.findLength),
                     ResultPage());
    sink.OnResultLine(resultLine_);
}
