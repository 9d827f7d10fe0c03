// The texts of Qt's print dialog, and of the printer's properties, that Qt leaves in English.
#pragma once

class QWidget;

void TranslatePrintDialog(const QWidget& window);
