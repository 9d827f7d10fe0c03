// The windows' side of the cabinet: the open text documents that its file lists. Each function
// reports its own failure.
#pragma once

#include <vector>

#include "shell/model/cabinet_file.h"

// The open text documents that have a path.
std::vector<CabinetDocument> CollectCabinetDocuments();

enum class Documents { Leave, Reopen };
// Loads `g_cabinetPath`. False when it could not be read, which changes nothing.
bool LoadCabinet(Documents documents);

// Writes the saved settings and the open documents to `g_cabinetPath`.
bool SaveCabinet();
// Saves the cabinet, then closes its documents. After Cancel at a save prompt or a failed save,
// every document stays open and the result is false.
bool SaveAndCloseCabinet();
