// Windows of fixed size (every window of the program, its message boxes) are never maximised.
// Most window managers offer no maximising to such a window; where a caption bar still does
// (Qt's own decorations on Wayland draw the button on every window), the window goes back to
// its size at once.
#pragma once

class QWidget;

// Keeps the window at its size from now on, if its size is fixed; does nothing for any other
// window, or when called again for the same window. Call once the window has its native window.
void KeepUnmaximised(QWidget* window);
