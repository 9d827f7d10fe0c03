// Values on their way between the program and Qt: texts, paths and colours.
#pragma once

#include <QColor>
#include <QFile>
#include <QString>
#include <string>
#include <string_view>

#include "base/code_page.h"
#include "base/color.h"
#include "base/language.h"

// A text in the program's language.
inline QString Tr(const Phrase& phrase) {
    return QString::fromUtf8(phrase.Text());
}
inline QString Tr(const Message& message) {
    return Tr(message.phrase);
}
inline QString Tr(const char* english, const char* japanese) {
    return Tr(Phrase{english, japanese});
}

// Document text, and every string that may end up in a document.
inline QString FromBytes(std::string_view bytes, CodePage page = ActiveCodePage()) {
    return QString::fromStdU16String(Decode(bytes, page));
}
inline std::string ToBytes(const QString& text, CodePage page = ActiveCodePage()) {
    return Encode(text.toStdU16String(), page);
}

// Paths and command lines.
inline QString FromPath(const std::string& path) {
    return QFile::decodeName(path.c_str());
}
inline std::string ToPath(const QString& text) {
    return QFile::encodeName(text).toStdString();
}

inline QColor ToQColor(ColorRef color) {
    return {RedOf(color), GreenOf(color), BlueOf(color)};
}
inline ColorRef ToColorRef(const QColor& color) {
    return Rgb(color.red(), color.green(), color.blue());
}

// A text that a menu or a tab is to show as it is, although it may hold "&".
inline QString EscapeMnemonics(QString text) {
    return text.replace('&', "&&");
}
