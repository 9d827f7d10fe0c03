// The papers that a printer offers, each under one name, and the part of them that it prints on. A
// queue may list one size under several names, such as "US Letter" and "ANSI A", where Qt knows it
// as one paper.
#pragma once

#include <QList>
#include <QPageSize>

class QComboBox;

// Qt's own name for a paper of a standard size, else the name that it came with.
QString PaperName(const QPageSize& paper);

// One entry for each size, in the order of their first entries. Of a standard size, the entry
// that has its standard key where there is one, as the print system knows that one best.
QList<QPageSize> DistinctPapers(const QList<QPageSize>& papers);

// For the choice of paper in Qt's own dialogs, which lists what the queue offers: each paper
// under its one name and once, with `chosen` chosen where it is offered.
void ShowPapers(QComboBox& papers, const QPageSize& chosen);

class QPrinter;

// Measures the page from the edges of the area that the printer can print on, as the print
// layout's own margins are; Qt would give it a margin of its own besides.
void UsePrintableArea(QPrinter& printer);
