// SPDX-FileCopyrightText: 2026 The Datewell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator_window.h"
#include "command_line.h"
#include "local_date.h"
#include "startup_guard.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    if (const auto status = datewell::answer_command_line(argc, argv))
        return *status;
    datewell::StartupGuard startup_guard;
    QApplication application(argc, argv);
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(DATEWELL_APP_ID);
    startup_guard.release();

    CalculatorWindow window(datewell::local_today);
    window.show();
    return QApplication::exec();
}
