// Writing a long result into a one-line edit box without making the pupil wait. A line edit
// lays out its whole text on every change and draws all of it on every paint (about a tenth of a
// second for 80 000 characters here), though a box shows only the forty or so characters that
// fit. A long result therefore first gets only the beginning that fills its box, which looks
// exactly the same; the whole text takes its place as soon as the pupil goes into the box (focus,
// a click, its context menu, a drag over it), and at once while an assistive technology is active.
#pragma once

#include <QString>

class QLineEdit;

// Writes the text with the box showing its beginning, the cursor in front of it.
void WriteResult(QLineEdit* edit, const QString& text);

// The whole text written into the box, whether or not the pupil went into it yet.
QString WholeText(const QLineEdit* edit);
