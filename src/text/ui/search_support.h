// What the handlers of the searches, Extract Lines and Free Conversion share.
#pragma once

#include <memory>

#include "shell/model/data_block.h"
#include "text/ui/document.h"

// Says that a pattern has a class without characters.
void ShowMalformedPattern();

// An untitled text document for a command's output. Beeps when there is none.
std::shared_ptr<CQuenzDoc> NewResultDocument();

// Takes the block of the record being replayed, or rejects the record and changes nothing.
bool LoadReplayedBlock(DataBlock& block);
// Records a frame command with the block as its data.
void RecordWithBlock(Cmd id, const DataBlock& block);

void BindSearchCommands();
