// Searches one file for Find In Files, and makes a result line of each hit. It reads no setting
// and no other shared state, so that several files may be searched at once, each by a scanner of
// its own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/file_format.h"
#include "text/model/chunk_reader.h"
#include "text/model/text_matcher.h"

// What a search takes from the settings and the display, once, before it begins.
struct ScanSettings {
    TextCode code = TextCode::ShiftJis;  // in which files are read
    bool leadBytes = false;
    bool crlfMeansShiftJis = false;  // how Auto detects a file's code
    int longestLine = 0;             // that a repeat must see whole: what a document could hold
    int findLength = 0;              // of the find string as typed

    DetectionRules Detection() const { return {crlfMeansShiftJis, leadBytes}; }
};

class ScanSink {
public:
    virtual ~ScanSink() = default;

    virtual void OnResultLine(std::string_view line) = 0;
    // Asked after every small piece of work. False ends the file.
    virtual bool GoesOn() = 0;
    // What a line longer than a normal load may take; none where it may take what it needs.
    virtual ReaderRoom* Room() { return nullptr; }
};

class FileScanner {
public:
    // Both must outlive the scanner.
    FileScanner(const TextMatcher& matcher, const ScanSettings& settings)
        : matcher_(matcher), settings_(settings) {}

    // `file` is the file at `path`.
    void Scan(const std::string& path, NameInFolder file, ScanSink& sink);

private:
    bool SatisfiesWords(const std::string& path, NameInFolder file, const WordMatcher& words,
                        ScanSink& sink);
    // Gives by how much the last hit reaches into the next chunk's own part.
    int FindInChunk(ChunkReader& reader, const Chunk& chunk, int overrun, ScanSink& sink);
    // The same for a pattern whose hits are marked all at once.
    int MarkInChunk(ChunkReader& reader, const Chunk& chunk, int overrun, ScanSink& sink);
    // The code page of the result lines' names and texts.
    CodePage ResultPage() const;
    void ReportHit(ChunkReader& reader, const Chunk& chunk, const SearchSpan& text, Offset hit,
                   ScanSink& sink);

    const TextMatcher& matcher_;
    const ScanSettings& settings_;
    ReadBuffer buffer_;            // kept from file to file
    std::vector<bool> hitStarts_;  // the same
    std::string pathText_;         // of the file being read, as its result lines show it
    std::string resultLine_;       // the last one, whose room is kept
};
