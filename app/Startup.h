#pragma once

// Creates one hidden instance of every window, the main menu first, in the program's
// fixed order, and stores each in its current-instance reference.
void CreateWindows();
