/*
 * Carries formatted text from place to place without relying on the slot numbers of one page.
 * CopyFragment takes the units of a range with the fonts and targets behind their slots;
 * AdoptFragment enters these in a model's tables and renumbers the units to match. WriteFragment
 * and ReadFragment turn the same structure into bytes and back, so their order of fields must stay
 * in step.
 */
#include "htmlvisual/model/fragment.h"

#include <algorithm>

#include "base/byte_io.h"
#include "base/range.h"
#include "res/strings_htmlvisual.h"

namespace {

constexpr Range kFontPoints{1, 127};

// This is also the order in which WriteFragment and ReadFragment store the bytes of a unit, so a
// change here changes the format. The colour is wider and follows separately.
constexpr std::uint8_t CharAttributes::*kByteAttributes[] = {
    &CharAttributes::font,    &CharAttributes::link,     &CharAttributes::mark,
    &CharAttributes::spacing, &CharAttributes::vertical, &CharAttributes::shading};

using SlotMap = std::map<std::uint8_t, std::uint8_t>;

// Within one page a link keeps its slot, so that it joins the text that it was cut from.
std::optional<std::uint8_t> FindOrAddLink(CHtwPageAttributes& page, std::uint8_t slot,
                                          const std::string& target) {
    // ReadFragment sets no upper limit on link slots, so the range is tested before indexing. Slot
    // 3, say, is kept if it still holds the target, even when slot 1 holds the same one.
    if (slot < CHtwPageAttributes::kLinkSlots && page.links[slot] == target) return slot;
    const auto equal = std::ranges::find(page.links, target);
    if (equal == page.links.end()) return page.AllocLinkSlot(target);
    return static_cast<std::uint8_t>(equal - page.links.begin());
}

}  // namespace

HtwFragment CopyFragment(const HtwModel& model, TextRange range) {
    HtwFragment fragment{model.Text().Slice(range)};
    for (Offset pos = range.begin; pos < range.end; pos = model.Text().NextCharPos(pos)) {
        const CharAttributes& unit = model.Text().AttributesAt(pos);
        fragment.fonts.try_emplace(unit.font, model.Fonts().Font(unit.font));
        if (unit.link != 0) fragment.links.try_emplace(unit.link, model.Page().links[unit.link]);
    }
    return fragment;
}

HtwResult AdoptFragment(HtwModel& model, const HtwFragment& fragment, CHtwTextBuffer& run) {
    // Frees the slots that the page's text no longer uses before new entries need them.
    model.Fonts().PurgeUnusedFonts(model.Text());
    model.Page().PurgeLinkSlots(model.Text());

    SlotMap fontSlots;
    for (const auto& [slot, font] : fragment.fonts) {
        const auto added = model.Fonts().AddFont(font);
        if (!added) return HtwResult::Refusal(Str::OverMaxFonts);
        fontSlots[slot] = *added;
    }
    // Slot 0 means no link and has no entry in the fragment, so it is mapped here for the lookup
    // below.
    SlotMap linkSlots{{0, 0}};
    for (const auto& [slot, target] : fragment.links) {
        const auto added = FindOrAddLink(model.Page(), slot, target);
        if (!added) return HtwResult::Refusal();
        linkSlots[slot] = *added;
    }

    // Reached only when every font and target has a slot, so a refusal leaves the caller's run as
    // it was.
    run = fragment.text;
    for (Offset pos = 0; pos < run.Length(); pos = run.NextCharPos(pos)) {
        CharAttributes& unit = run.AttributesAt(pos);
        unit.font = fontSlots.at(unit.font);
        unit.link = linkSlots.at(unit.link);
    }
    return {};
}

std::string WriteFragment(const HtwFragment& fragment) {
    ByteWriter writer;
    writer.U8(static_cast<std::uint8_t>(fragment.fonts.size()));
    for (const auto& [slot, font] : fragment.fonts) WriteLogFont(writer.U8(slot), font);
    writer.U8(static_cast<std::uint8_t>(fragment.links.size()));
    for (const auto& [slot, target] : fragment.links) writer.U8(slot).CString(target);

    const CHtwTextBuffer& text = fragment.text;
    writer.CString(text.Bytes());
    // One record per unit, not per byte: a two-byte character has a single set of six attribute
    // bytes and a colour.
    for (Offset pos = 0; pos < text.Length(); pos = text.NextCharPos(pos)) {
        for (const auto member : kByteAttributes) writer.U8(text.AttributesAt(pos).*member);
        writer.U32(text.AttributesAt(pos).color);
    }
    return writer.Take();
}

std::optional<HtwFragment> ReadFragment(std::string_view bytes) {
    ByteReader reader(bytes);
    HtwFragment fragment;
    for (int count = reader.U8(); count > 0; --count) {
        const std::uint8_t slot = reader.U8();
        const LogFont& font = fragment.fonts[slot] = ReadLogFont(reader);
        reader.Require(slot < HtwFontTable::kSlots && kFontPoints.Contains(font.height));
    }
    for (int count = reader.U8(); count > 0; --count) {
        const std::uint8_t slot = reader.U8();
        const std::string& target = fragment.links[slot] = reader.CString();
        reader.Require(slot != 0 && !target.empty());
    }

    std::string units(reader.CString(kMaxVisualTextLength));
    // Text that sanitizing would have to change is refused, not mended.
    reader.Require(SanitizeLoadBuffer(units));
    CHtwTextBuffer& text = fragment.text;
    text.Append(units);
    for (Offset pos = 0; pos < text.Length() && reader.Ok(); pos = text.NextCharPos(pos)) {
        CharAttributes& unit = text.AttributesAt(pos);
        for (const auto member : kByteAttributes) unit.*member = reader.U8();
        unit.color = reader.U32();
        // AdoptFragment looks up these slots with at(), which throws for a slot without an entry.
        reader.Require(fragment.fonts.contains(unit.font) &&
                       (unit.link == 0 || fragment.links.contains(unit.link)));
    }
    if (!reader.Ok() || !reader.AtEnd()) return std::nullopt;
    return fragment;
}
