// What assistive technology (a screen reader, through the platform's accessibility bus) learns
// of the toolkit's own controls, and how a handler tells it that a result has appeared.
#pragma once

class QWidget;

// Gives windows the role of a window, pictures the role of a picture and the paint box that of
// a drawing surface; each then shows the name and description set on it.
void InstallAccessibility();

// Tells assistive technology that control now holds a result of a computation: a text control
// reports its whole text as replaced, any other control its name as changed. Call it once the
// result is written and the control is visible; it costs nothing while no client listens.
void AnnounceResult(QWidget* control);
