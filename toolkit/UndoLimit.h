// Edit boxes and memos take a pasted text of any length, but keep no undo record of a long
// one. A line edit records 16 bytes per character that an edit inserts or removes and keeps
// that memory for as long as the box lives (ten pastes of 1 MB held over 300 MB); a memo that
// can undo keeps every text it ever held.
#pragma once

#include <QtGlobal>

class QWidget;

// Characters beyond which an edit keeps no undo record.
inline constexpr qsizetype UndoLimit = 10'000;

// A line edit pastes without an undo record once the pastes it recorded since its history was
// last emptied would pass UndoLimit characters; a memo keeps no undo history while it holds
// more than UndoLimit characters. For every edit box and memo of the window.
void LimitUndoHistory(QWidget* window);
