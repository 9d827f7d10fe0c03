#include "text/model/file_scan.h"

#include <algorithm>

#include "text/model/tag_line.h"

namespace {

// The line is shown from its start when the find string would end within this many bytes of it.
constexpr int kHitInSight = 240;

// The text of the hit's line, as far as a result line can hold it.
std::string_view TextAround(const SearchSpan& span, Offset hit, int findLength) {
    Offset begin = hit;
    while (begin > 0 && !span.IsBreakByte(begin - 1) && hit - begin < kHitInSight) --begin;
    if (hit - begin + findLength >= kHitInSight) begin = hit;
    const Offset limit = std::min(span.Length(), begin + static_cast<int>(kMaxResultLength) + 1);
    Offset end = hit;
    while (end < limit && !span.IsBreakByte(end)) ++end;
    return span.Part({begin, end});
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
                       repeats ? settings_.longestLine : kChunkSize, settings_.Detection());
    int overrun = 0;  // by how much the last hit reaches into the next chunk's own part
    while (const std::optional<Chunk> chunk = reader.Next()) {
        overrun = FindInChunk(path, reader, *chunk, overrun, sink);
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

int FileScanner::FindInChunk(const std::string& path, ChunkReader& reader, const Chunk& chunk,
                             int overrun, ScanSink& sink) {
    SearchSpan text = chunk.span;
    text.bytes = text.bytes.substr(0, static_cast<std::size_t>(chunk.textEnd));
    Offset from = chunk.own.begin + overrun;
    while (from <= text.Length()) {
        const std::optional<TextRange> found = matcher_.Find(text, {from, text.Length()});
        if (!found || (found->begin >= chunk.own.end && !chunk.endsFile)) break;
        const Offset hit = text.WithWholeLineEnds(*found).begin;
        const long line = reader.LineEndsBefore(chunk.start + hit) + 1;
        sink.OnResultLine(
            FormatResultLine(path, line, TextAround(text, hit, settings_.findLength),
                             settings_.leadBytes ? CodePage::ShiftJis932 : CodePage::Western1252));
        if (!sink.GoesOn()) return 0;
        from = matcher_.Plain() != nullptr ? found->end : text.NextChar(found->begin);
    }
    return std::max(from - chunk.own.end, 0);
}
