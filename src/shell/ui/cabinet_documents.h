// The windows' side of the cabinet: the open text documents that its file lists. Each function
// reports its own failure.
#pragma once

#include <vector>

#include "shell/model/cabinet.h"

// The open text documents that have a path.
std::vector<CabinetDocument> CollectCabinetDocuments();

enum class Documents { Leave, Reopen };
// Loads `g_cabinetPath`. False when it could not be read, which changes nothing.
bool LoadCabinet(Documents documents);

// Writes the saved settings and the open documents to `g_cabinetPath`; only on purpose over a file
// that could not be read.
bool SaveCabinet(CabinetSaving saving = CabinetSaving::Automatic);
// Offers to save each changed document, then saves the cabinet. False after Cancel or a failed
// save.
bool SaveCabinetAndDocuments();
// Asks no question.
void CloseCabinetDocuments();
