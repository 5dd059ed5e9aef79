// SPDX-FileCopyrightText: 2026 The Datewell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "floor_window.h"

#include <QApplication>
#include <QWidget>

// Runs the floor window alone until it closes.
int main(int argc, char* argv[])
{
    // Keeps Qt from reading any argument beyond the program name.
    int qt_argc = argc > 0 ? 1 : 0;
    QApplication application(qt_argc, argv);
    const auto window = make_floor_window();
    window->show();
    return QApplication::exec();
}
