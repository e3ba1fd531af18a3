#pragma once

// Creates the main menu, hidden; the first window created becomes the main window.
void CreateMainWindow();

// Creates one hidden instance of every section window, in the program's fixed order, for
// each current-instance reference that does not hold one yet.
void CreateSectionWindows();

// What the first sight of the main window does not need: the section windows built at
// start-up, which are never shown (every opening builds a fresh one), and the application's
// icon, whose files take longer to decode than the main menu takes to build.
void FinishStartUp();

// FinishStartUp, once the main window has been painted on the screen.
void FinishStartUpOnceShown();

// The main window and then FinishStartUp: every window exists on return, as tests and
// measurements want it.
void CreateWindows();
