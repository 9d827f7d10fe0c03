// The clipboard. Other programs see plain text with LF line ends; beside it lie the exact bytes, so
// that copy and paste inside the program never changes one.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Further data that goes with a copy, by MIME type.
using ClipboardExtras = std::vector<std::pair<QString, QByteArray>>;

void SetClipboardBytes(std::string_view bytes, const ClipboardExtras& extras = {});

bool ClipboardHasText();
// Text from another program comes in the active code page, with CR LF line ends.
std::optional<std::string> ClipboardBytes();
std::optional<QByteArray> ClipboardExtra(const QString& mimeType);
