// Printed pages, read back by an independent program.
#pragma once

#include <QRectF>
#include <QStringList>
#include <string>

// The text of each page, with every run of blanks and line ends as one blank.
QStringList PdfPages(const std::string& path);
// As pdfinfo gives it: "612 x 792 pts (letter)".
QString PdfPageSize(const std::string& path);
// In points from the sheet's top left corner, of the first place of the word; throws when the word
// is not on any page.
QRectF WordInPdf(const std::string& path, const QString& word);
double LeftEdgeInPdf(const std::string& path, const QString& word);
