// SPDX-FileCopyrightText: 2026 The Datewell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator_window.h"
#include "command_line.h"

#include <QApplication>
#include <QDate>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler qt_handler = nullptr;

// Qt's messages go out as Qt writes them. A fatal one while Qt starts, after which Qt would abort
// with a core dump, is written as Qt formats it and followed by one line of the program's own and
// exit status 1. Where no platform plugin could be started, Qt's reasons are already on stderr
// above, and its closing paragraph, which suggests reinstalling, gives way to that line.
void on_qt_message(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        qt_handler(type, context, text);
        return;
    }
    if (text.contains("no Qt platform plugin could be initialized")) {
        std::fputs("datewell: cannot open a window (Qt started no platform plugin; its messages "
                   "above say why)\n",
                   stderr);
    } else {
        std::fprintf(stderr,
                     "%s\ndatewell: cannot open a window (Qt stopped while starting; its "
                     "message above says why)\n",
                     qPrintable(qFormatLogMessage(type, context, text)));
    }
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

// Today in the local time zone, as Qt's clock tells it; asked on every press of Calculate.
std::chrono::year_month_day local_today()
{
    return datewell::calendar_date(QDate::currentDate());
}

} // namespace

int main(int argc, char* argv[])
{
    if (const auto status = datewell::answer_help_or_version(argc, argv))
        return *status;

    qt_handler = qInstallMessageHandler(on_qt_message);
    QApplication application(argc, argv);
    qInstallMessageHandler(qt_handler);
    if (const auto status = datewell::refuse_leftover_arguments(QApplication::arguments()))
        return *status;
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(DATEWELL_APP_ID);

    datewell::CalculatorWindow window(local_today);
    window.show();
    return QApplication::exec();
}
