#pragma once
// How the program starts: the start window loads and reads the user list; without
// a user list the main window opens at once for the default user and the start
// window stays loaded but hidden.

// What the process sets before the application is made: the window system's platform and Qt's
// Japanese locale. The C library's locale stays the machine's own (the application sets it from
// the environment as it is made).
void PrepareProcess();

// What the application takes once it is made: Qt's Japanese texts, the fonts and the icon.
void PrepareApplication();

void StartProgram();

// Shows the main window. The first time in a run it goes through the mode choice,
// which is seen only when the program's folder holds the panel restore file.
void ShowMainWindow();
