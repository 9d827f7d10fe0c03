// The pages of the Cabinet sheet. They edit a copy of the cabinet's settings.
#pragma once

#include <QStringList>

#include "base/language.h"
#include "platform/dialog.h"
#include "shell/model/cabinet_settings.h"

// In the order of `DocumentType`.
QStringList DocumentTypeNames();
inline constexpr Phrase kDocumentTypeLabel{"&Document Type:", "文書の種類(&D):"};

void AddFormPage(PropertySheet& sheet, CabinetSettings& settings);
void AddColorPage(PropertySheet& sheet, CabinetSettings& settings);
void AddKeywordPage(PropertySheet& sheet, CabinetSettings& settings);
void AddFilterPage(PropertySheet& sheet, CabinetSettings& settings);
void AddFileListPage(PropertySheet& sheet, CabinetSettings& settings);
