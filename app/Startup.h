#pragma once

// Creates the main menu, hidden; the first window created becomes the main window.
void CreateMainWindow();

// Creates one hidden instance of every section window, in the program's fixed order, for
// each current-instance reference that does not hold one yet.
void CreateSectionWindows();

// Both of the above: every window exists on return, as tests and measurements want it.
void CreateWindows();
