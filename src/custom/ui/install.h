// Brings the recorder, the cabinet commands, the settings sheets and the file list into the
// program.
#pragma once

void InstallCustom();
