// SPDX-FileCopyrightText: 2026 The Datewell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator_window.h"
#include "command_line.h"
#include "local_date.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Until the window system is reached, Qt's own start-up chatter is held back: when no display
// can be opened it would otherwise print several lines and abort.
std::vector<QString> held_messages;

void hold_startup_message(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        std::fputs("datewell: cannot open a window: no display could be reached "
                   "(is DISPLAY or WAYLAND_DISPLAY set?)\n",
                   stderr);
        std::_Exit(EXIT_FAILURE);
    }
    held_messages.push_back(qFormatLogMessage(type, context, text));
}

} // namespace

int main(int argc, char* argv[])
{
    if (const auto status = datewell::answer_command_line(argc, argv))
        return *status;
    const QtMessageHandler default_handler = qInstallMessageHandler(hold_startup_message);
    QApplication application(argc, argv);
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(DATEWELL_APP_ID);
    qInstallMessageHandler(default_handler);
    for (const QString& message : held_messages)
        std::fprintf(stderr, "%s\n", qPrintable(message));
    held_messages.clear();

    CalculatorWindow window(datewell::local_today);
    window.show();
    return QApplication::exec();
}
