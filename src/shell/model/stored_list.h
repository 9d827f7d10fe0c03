// A list as the customization blocks store it: a count, then the items.
#pragma once

#include <vector>

#include "base/byte_io.h"

// A count below 0 stands for no items; one above `maxCount` fails the reader.
template <class ReadItem>
auto ReadStoredList(ByteReader& reader, std::size_t maxCount, ReadItem readItem) {
    std::vector<decltype(readItem(reader))> items;
    const int count = reader.I32();
    reader.Require(count <= static_cast<int>(maxCount));
    for (int i = 0; i < count && reader.Ok(); ++i) items.push_back(readItem(reader));
    return items;
}

template <class Item, class WriteItem>
void WriteStoredList(ByteWriter& writer, const std::vector<Item>& items, WriteItem writeItem) {
    writer.Count(items.size());
    for (const Item& item : items) writeItem(writer, item);
}
