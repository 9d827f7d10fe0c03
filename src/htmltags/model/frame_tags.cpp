/*
 * Builds the tags of frame pages from the values of their dialogs, leaving out the settings that
 * were not made.
 */
#include "htmltags/model/frame_tags.h"

TagPair CFrameTagBuilder::BuildFramesetTags() const {
    // Direction 1 splits into rows; any other value, such as the default 0, gives columns.
    return Tag("FRAMESET")
        .Quoted(area.direction == 1 ? "ROWS" : "COLS", area.splitList)
        .Pair(Breaks::Around);
}

TagPair CFrameTagBuilder::BuildFrameTag() const {
    Tag tag = Tag("FRAME").Quoted("SRC", frame.source);
    if (!frame.name.empty()) tag.Quoted("NAME", frame.name);
    if (frame.marginWidth != 0) tag.Quoted("MARGINWIDTH", std::to_string(frame.marginWidth));
    if (frame.marginHeight != 0) tag.Quoted("MARGINHEIGHT", std::to_string(frame.marginHeight));
    // 0 writes no SCROLLING at all, 1 gives "auto" and 3 gives "no".
    tag.Choice("SCROLLING", {"auto", "yes", "no"}, frame.scrolling);
    if (frame.noResize) tag.Flag("NORESIZE");
    return tag.Alone(Breaks::After);
}

TagPair CFrameTagBuilder::BuildNoframeTags() {
    return {MakeStartTag("NOFRAME", Breaks::After), MakeEndTag("NOFRAME", Breaks::Around)};
}

TagPair CFrameTagBuilder::BuildTargetTag() const {
    return Tag("BASE").Quoted("TARGET", baseTarget).Alone();
}
