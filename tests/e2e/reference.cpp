// Writes the picture that the fractal window's surface must show once a dragon curve is
// complete, drawn by the same figure code on the same kind of paint box, off screen:
//
//   e2e_reference OUT.png X2 Y2 DEPTH
//
// The dragon runs from (100, 200) to (X2, Y2) in black on white, as a fresh window draws it.
#include "fractals/figures.h"
#include "toolkit/PaintBox.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s OUT.png X2 Y2 DEPTH\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    TPaintBox box;
    box.resize(577, 577); // the window's paint box
    box.show();           // its image takes the size when it is first shown
    TDragonRun dragon(100, 200, std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]));
    while (DragonStep(dragon, box.Canvas(), 0x000000)) {
    }
    return box.image().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
