// One visual HTML page: its text, fonts, page attributes and layout, which all its windows share.
#pragma once

#include <string>
#include <vector>

#include "base/language.h"
#include "htmlvisual/model/layout.h"
#include "htmlvisual/model/page_attributes.h"

struct HtwChange {
    TextRange removed;  // as the text was before
    int inserted = 0;   // bytes that took its place
    Band rows;          // where the page may look different

    // Where a position is now. One inside the removed range goes to its start.
    Offset Map(Offset pos) const {
        if (pos <= removed.begin) return pos;
        return pos < removed.end ? removed.begin : pos + inserted - removed.Length();
    }
};

class HtwObserver {
public:
    // A change of formatting alone has nothing removed and nothing inserted.
    virtual void OnPageChanged(const HtwChange& change) = 0;

protected:
    ~HtwObserver() = default;
};

class HtwModel {
public:
    HtwModel(const LogFont& defaultFont, FontMeasurer measurer, const HtwLayoutSettings& settings);
    HtwModel(const HtwModel&) = delete;
    HtwModel& operator=(const HtwModel&) = delete;

    const CHtwTextBuffer& Text() const { return text_; }
    const HtwLayout& Layout() const { return layout_; }
    const HtwFontTable& Fonts() const { return fonts_; }
    HtwFontTable& Fonts() { return fonts_; }
    const CHtwPageAttributes& Page() const { return page_; }
    CHtwPageAttributes& Page() { return page_; }

    // They are told in the order in which they were added.
    void AddObserver(HtwObserver& observer) { observers_.push_back(&observer); }
    void RemoveObserver(HtwObserver& observer) { std::erase(observers_, &observer); }

    // Reads a file into an empty page. False when the page holds less than the file did.
    bool LoadHtml(std::string source);
    std::string ToHtml() const;

    bool HasRoomFor(int moreBytes) const {
        return moreBytes <= kMaxVisualTextLength - text_.Length();
    }
    // The one road for every edit. The caller has made sure of the room.
    void Replace(TextRange range, const CHtwTextBuffer& run);
    // The same for what the user adds: refused, changing nothing, when the caret behind `run`
    // would lie beyond the last line, where no one could see it.
    bool ReplaceShown(TextRange range, const CHtwTextBuffer& run);
    // Gives the units from `start` on the attributes of `run`, which has the same bytes.
    void Restyle(Offset start, const CHtwTextBuffer& run);

    // The limits that the layout is over, once for each time that it was made anew.
    std::vector<Message> TakeWarnings();

private:
    Band Store(TextRange range, const CHtwTextBuffer& run);
    void Notify(const HtwChange& change) const;

    CHtwTextBuffer text_;
    HtwFontTable fonts_;
    CHtwPageAttributes page_;
    HtwLayout layout_;
    std::vector<HtwObserver*> observers_;
    bool laidOutAnew_ = false;
};
