/*
 * Runs pdftotext and pdfinfo on a printed PDF and picks page texts, word boxes and the page size
 * out of what they write. Both wait without a time limit, and a tool that does not start or that
 * fails throws.
 */
#include "support/window/pdf.h"

#include <QProcess>
#include <QRegularExpression>
#include <stdexcept>

namespace {

QString PdfToText(const QString& mode, const std::string& path) {
    QProcess reader;
    reader.start("pdftotext", {mode, "-enc", "UTF-8", QString::fromStdString(path), "-"});
    if (!reader.waitForFinished(-1) || reader.exitCode() != 0) {
        throw std::runtime_error("pdftotext cannot read " + path);
    }
    return QString::fromUtf8(reader.readAllStandardOutput());
}

}  // namespace

QStringList PdfPages(const std::string& path) {
    QStringList pages = PdfToText("-layout", path).split('\f');
    // pdftotext ends each page with a form feed, so "A\fB\f" splits into "A", "B" and an empty
    // rest, which is no page.
    pages.removeLast();
    for (QString& page : pages) page = page.simplified();
    return pages;
}

QRectF WordInPdf(const std::string& path, const QString& word) {
    // The `">` before the word and the `<` after it make it match as a whole: "tw" is not found in
    // "two".
    const auto match = QRegularExpression(R"re(xMin="([0-9.]+)" yMin="([0-9.]+)" )re"
                                          R"re(xMax="([0-9.]+)" yMax="([0-9.]+)">)re" +
                                          QRegularExpression::escape(word) + "<")
                           .match(PdfToText("-bbox", path));
    if (!match.hasMatch()) throw std::runtime_error(word.toStdString() + " is not printed");
    const auto at = [&](int index) { return match.captured(index).toDouble(); };
    return QRectF(QPointF(at(1), at(2)), QPointF(at(3), at(4)));
}

double LeftEdgeInPdf(const std::string& path, const QString& word) {
    return WordInPdf(path, word).left();
}

QString PdfPageSize(const std::string& path) {
    QProcess reader;
    reader.start("pdfinfo", {QString::fromStdString(path)});
    if (!reader.waitForFinished(-1) || reader.exitCode() != 0) {
        throw std::runtime_error("pdfinfo cannot read " + path);
    }
    const QString info = QString::fromUtf8(reader.readAllStandardOutput());
    // Takes what follows the label, up to the line's end, without the padding.
    return info.section("Page size:", 1).section('\n', 0, 0).simplified();
}
