// Keeping a drawing of the fractal window as a PNG file: the save dialog, the checks of the
// chosen name, the writing, and the pupil told why when the file cannot be written.
#pragma once

class QImage;

// Asks where to keep the drawing and writes it there as PNG. The dialog opens in a folder that
// exists: the last one of this run, else the pictures folder, else the home folder, else (a home
// whose name cannot be read, or none) the nearest folder above the home that exists. A name the
// file cannot get (a missing or read-only folder, a read-only file, a folder, a name too long)
// is refused in the dialog with the reason; a file that cannot be written all the same (a full
// disk) is reported with the reason, and no part of it stays.
void SaveDrawingAsPng(const QImage& drawing);
