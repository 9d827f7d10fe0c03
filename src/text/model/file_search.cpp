#include "text/model/file_search.h"

#include <algorithm>

#include "shell/model/settings.h"
#include "text/model/file_walk.h"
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

FileSearch::FileSearch(const FindInFilesRequest& request, TextCode code,
                       FileSearchObserver& observer)
    : request_(request),
      code_(code),
      observer_(observer),
      matcher_(request.find, request.options,
               g_multiText != 0 ? PlainReading::MultiWord : PlainReading::Literal) {}

FileSearchCounts FileSearch::Run() {
    const auto onFile = [this](const std::string& path, NameInFolder file) {
        ++counts_.files;
        observer_.OnFile(path);
        SearchFile(path, file);
        return GoesOn();
    };
    WalkFiles(SplitFilePatterns(request_.pattern), request_.subdirectories,
              {onFile, [this] { return GoesOn(); }});
    return counts_;
}

void FileSearch::SearchFile(const std::string& path, NameInFolder file) {
    const WordMatcher* words = matcher_.Words();
    if (words != nullptr && words->NeedsSeveralWords() && !SearchFileForWords(path, file, *words))
        return;

    // No overlap of chunks is enough for a repeat, so it gets any line that a document could hold.
    const bool repeats = matcher_.Regex() != nullptr && matcher_.Regex()->HasRepeat();
    ChunkReader reader(path, file, code_, buffer_, repeats ? g_maxDocSize : kChunkSize);
    int overrun = 0;  // by how much the last hit reaches into the next chunk's own part
    while (const std::optional<Chunk> chunk = reader.Next()) {
        overrun = FindInChunk(path, reader, *chunk, overrun);
        if (!GoesOn()) return;
    }
}

bool FileSearch::SearchFileForWords(const std::string& path, NameInFolder file,
                                    const WordMatcher& words) {
    ChunkReader reader(path, file, code_, buffer_, kChunkSize);
    WordMatcher::Presence present;
    while (const std::optional<Chunk> chunk = reader.Next()) {
        words.MarkWordsPresent(chunk->span, {chunk->own.begin, chunk->span.Length()}, present);
        if (!GoesOn()) return false;
        if (words.EvaluateWordExpression(present)) return true;
    }
    return false;
}

int FileSearch::FindInChunk(const std::string& path, ChunkReader& reader, const Chunk& chunk,
                            int overrun) {
    SearchSpan text = chunk.span;
    text.bytes = text.bytes.substr(0, static_cast<std::size_t>(chunk.textEnd));
    Offset from = chunk.own.begin + overrun;
    while (from <= text.Length()) {
        const std::optional<TextRange> found = matcher_.Find(text, {from, text.Length()});
        if (!found || (found->begin >= chunk.own.end && !chunk.endsFile)) break;
        const Offset hit = text.WithWholeLineEnds(*found).begin;
        const long line = reader.LineEndsBefore(chunk.start + hit) + 1;
        ++counts_.hits;
        const int findLength = static_cast<int>(request_.find.size());
        observer_.OnResultLine(FormatResultLine(path, line, TextAround(text, hit, findLength)));
        if (!GoesOn()) return 0;
        from = matcher_.Plain() != nullptr ? found->end : text.NextChar(found->begin);
    }
    return std::max(from - chunk.own.end, 0);
}

bool FileSearch::GoesOn() {
    stopped_ = stopped_ || !observer_.GoesOn();
    return !stopped_;
}
