/*
 * Puts a copy on the clipboard both as converted text and as exact bytes under a MIME type of its
 * own, and on pasting takes the bytes if they are there and converts the text otherwise.
 */
#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/qt_text.h"

namespace {

constexpr const char* kExactBytesType = "application/x-varno-bytes";

}  // namespace

void SetClipboardBytes(std::string_view bytes, const ClipboardExtras& extras, CodePage page) {
    auto* data = new QMimeData;
    // A NUL becomes a space in the text form only; the exact bytes below still hold it.
    data->setText(FromBytes(bytes, page).replace("\r\n", "\n").replace(QChar(0), ' '));
    data->setData(kExactBytesType, QByteArray(bytes.data(), std::ssize(bytes)));
    for (const auto& [type, content] : extras) data->setData(type, content);
    QGuiApplication::clipboard()->setMimeData(data);
}

// The toolbar asks after every event, and asking another program is slow; so the answer is kept.
bool ClipboardHasText() {
    static std::optional<bool> known;
    // A static, so the connection is made once, on the first call; each later change of the
    // clipboard empties the answer.
    [[maybe_unused]] static const auto forget = QObject::connect(
        QGuiApplication::clipboard(), &QClipboard::dataChanged, [] { known.reset(); });
    if (!known) {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        known = data != nullptr && data->hasText();
    }
    return *known;
}

std::optional<std::string> ClipboardBytes(CodePage page) {
    if (const auto exact = ClipboardExtra(kExactBytesType)) return exact->toStdString();
    if (!ClipboardHasText()) return std::nullopt;
    // Going to LF first keeps an existing CR LF from turning into CR CR LF.
    return ToBytes(QGuiApplication::clipboard()->text().replace("\r\n", "\n").replace("\n", "\r\n"),
                   page);
}

std::optional<QByteArray> ClipboardExtra(const QString& mimeType) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr || !data->hasFormat(mimeType)) return std::nullopt;
    return data->data(mimeType);
}
