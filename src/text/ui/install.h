// Start-up of the text editor.
#pragma once

// Creates the template of text documents, and binds the commands of their windows.
void InstallText();
