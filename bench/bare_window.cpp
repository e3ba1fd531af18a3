// The baseline of the start-up measurement: a bare Qt window of the main window's size
// and caption, started the same way as the program.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Интерактивный справочник \"Арифмора\""));
    window.setFixedSize(912, 412);
    window.show();
    return application.exec();
}
