/*
 * Keeps the text and its layout in step and tells observers what changed. Edits go through Store,
 * which changes the text, lays it out again and sets a flag; Notify runs after that, so observers
 * find the new state. TakeWarnings clears the flag, so a limit that is passed is reported once
 * until the next edit.
 */
#include "htmlvisual/model/visual_model.h"

#include <utility>

#include "htmlvisual/model/html_reader.h"
#include "htmlvisual/model/html_writer.h"
#include "res/strings.h"
#include "res/strings_htmlvisual.h"

// The layout measures while it is being built, so text_ and fonts_ must be constructed before it.
HtwModel::HtwModel(const LogFont& defaultFont, FontMeasurer measurer,
                   const HtwLayoutSettings& settings)
    : fonts_(defaultFont, std::move(measurer)), layout_(text_, fonts_, settings) {}

bool HtwModel::LoadHtml(std::string source) {
    const HtmlBody body = ReadHtml(std::move(source), page_, fonts_);
    Replace({}, body.text);
    return !body.incomplete;
}

std::string HtwModel::ToHtml() const {
    return WriteHtml(text_, page_, fonts_);
}

void HtwModel::Replace(TextRange range, const CHtwTextBuffer& run) {
    if (range.IsEmpty() && run.IsEmpty()) return;
    Notify({range, run.Length(), Store(range, run)});
}

bool HtwModel::ReplaceShown(TextRange range, const CHtwTextBuffer& run) {
    if (range.IsEmpty() && run.IsEmpty()) return true;
    // The change is made on trial, since only the new layout can tell whether its end still has a
    // line. If not, the old text and flag come back, and observers hear nothing.
    const CHtwTextBuffer removed = text_.Slice(range);
    const bool laidOutAnew = laidOutAnew_;
    const Band rows = Store(range, run);
    const Offset end = range.begin + run.Length();
    if (layout_.IsLaidOut({end})) {
        Notify({range, run.Length(), rows});
        return true;
    }
    Store({range.begin, end}, removed);
    laidOutAnew_ = laidOutAnew;
    return false;
}

void HtwModel::Restyle(Offset start, const CHtwTextBuffer& run) {
    const TextRange range{start, start + run.Length()};
    // The text keeps its length, so only the rows are reported.
    if (text_.Slice(range) != run) Notify({.rows = Store(range, run)});
}

Band HtwModel::Store(TextRange range, const CHtwTextBuffer& run) {
    // Reflow measures the new text, so it has to follow the replacement.
    text_.Replace(range, run);
    laidOutAnew_ = true;
    return layout_.Reflow(range, run.Length());
}

void HtwModel::Notify(const HtwChange& change) const {
    for (HtwObserver* observer : observers_) observer->OnPageChanged(change);
}

std::vector<Message> HtwModel::TakeWarnings() {
    std::vector<Message> warnings;
    if (std::exchange(laidOutAnew_, false)) {
        if (layout_.OverMaxLines()) warnings.push_back(Str::OverMaxLines);
        if (layout_.OverMaxPages()) warnings.push_back(Str::OverMaxPages);
    }
    return warnings;
}
