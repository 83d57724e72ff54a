#pragma once
// How the program starts: the start window loads and reads the user list; without
// a user list the main window opens at once for the default user and the start
// window stays loaded but hidden.

void StartProgram();

// Shows the main window. The first time in a run it goes through the mode choice,
// which is seen only when the program's folder holds the panel restore file.
void ShowMainWindow();
