// The floor of the start-up benchmark: a Qt application that shows one empty
// window of the sentence window's size, and ends at its first picture.
#include "StartupProbe.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    FirstPaintProbe::install([](QWidget &) { return true; });
    QWidget window;
    window.resize(710, 466);
    window.show();
    return QApplication::exec();
}
