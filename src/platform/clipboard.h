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

#include "base/code_page.h"

// Further data that goes with a copy, by MIME type.
using ClipboardExtras = std::vector<std::pair<QString, QByteArray>>;

void SetClipboardBytes(std::string_view bytes, const ClipboardExtras& extras = {},
                       CodePage page = ActiveCodePage());

bool ClipboardHasText();
// Text from another program comes in that code page, with CR LF line ends.
std::optional<std::string> ClipboardBytes(CodePage page = ActiveCodePage());
std::optional<QByteArray> ClipboardExtra(const QString& mimeType);
