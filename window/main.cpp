#include "calculator_window.h"
#include "local_date.h"
#include "startup_guard.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // Datewell takes no command line, so not even Qt's own options are passed on.
    int qt_argc = argc > 0 ? 1 : 0;
    datewell::StartupGuard startup_guard;
    QApplication application(qt_argc, argv);
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(DATEWELL_APP_ID);
    startup_guard.release();

    CalculatorWindow window(datewell::local_today);
    window.show();
    return QApplication::exec();
}
