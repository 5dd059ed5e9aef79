// SPDX-FileCopyrightText: 2026 The Datewell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup_guard.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <unistd.h>
#include <vector>

namespace {

struct HeldMessage {
    QtMsgType type;
    QString category;
    QString text;
    QString formatted;
    long written_before; // how much the libraries had written to stderr by then
};

// Qt's messages come through the handler; the libraries under the platform plugins (libwayland,
// libxcb) write straight to stderr, which is sent to a scratch file meanwhile.
struct Held {
    std::mutex mutex;
    std::vector<HeldMessage> messages;
    std::FILE* stderr_file = nullptr;
    int real_stderr = -1;
} held;

long stderr_written()
{
    std::fflush(stderr);
    return held.stderr_file ? long(lseek(STDERR_FILENO, 0, SEEK_CUR)) : 0;
}

// Puts stderr back and returns what the libraries wrote to it meanwhile.
QByteArray restore_stderr()
{
    QByteArray written;
    if (!held.stderr_file)
        return written;
    std::fflush(stderr);
    dup2(held.real_stderr, STDERR_FILENO);
    close(held.real_stderr);
    std::rewind(held.stderr_file);
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, held.stderr_file)) > 0;)
        written.append(buffer, qsizetype(n));
    std::fclose(held.stderr_file);
    held.stderr_file = nullptr;
    return written;
}

// One line of a report, as a clause of the one line.
QString clause(const QString& text)
{
    QString simple = text.simplified();
    if (simple.endsWith('.'))
        simple.chop(1);
    return simple;
}

// Qt ends each platform it tries with one of two sentences under qt.qpa.plugin, after that
// platform's own reasons (qt.qpa.xcb: "could not connect to display :5", the Wayland plugin:
// "Failed to create wl_display ..."); its fatal message then lists the installed platforms.
QString failure_line(const QString& fatal_text, const QByteArray& library_output)
{
    const QRegularExpression not_found(R"re(^Could not find the Qt platform plugin "([^"]*)")re");
    const QRegularExpression failed(R"re(^Could not load the Qt platform plugin "([^"]*)")re");
    const QRegularExpression installed(R"re(Available platform plugins are: ([^\n]*?)\.?\s*$)re");

    QStringList attempts;
    QStringList reasons;
    bool missing_plugin = false;
    long library_read = 0;
    const auto add_library_output = [&](long up_to) {
        const QString text
            = QString::fromLocal8Bit(library_output.mid(library_read, up_to - library_read));
        for (const QString& line : text.split('\n', Qt::SkipEmptyParts))
            reasons << clause(line);
        library_read = std::max(library_read, up_to);
    };
    for (const HeldMessage& message : held.messages) {
        add_library_output(message.written_before);
        if (const auto absent = not_found.match(message.text); absent.hasMatch()) {
            attempts
                << QString("no Qt platform plugin \"%1\" is installed").arg(absent.captured(1));
            missing_plugin = true;
        } else if (const auto broken = failed.match(message.text); broken.hasMatch()) {
            attempts << QString("platform \"%1\": %2")
                            .arg(broken.captured(1),
                                 reasons.isEmpty() ? "failed to start" : reasons.join(", "));
            reasons.clear();
        } else if (message.category.startsWith("qt.qpa.") || message.type == QtCriticalMsg) {
            reasons << clause(message.text);
        }
    }
    add_library_output(long(library_output.size()));
    attempts << reasons; // said after the last attempt, if anything
    QString line = attempts.isEmpty() ? fatal_text.simplified() : attempts.join("; ");
    if (const auto list = installed.match(fatal_text); missing_plugin && list.hasMatch())
        line += QString(" (installed: %1)").arg(list.captured(1));
    return "datewell: cannot open a window: " + line;
}

void hold_message(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const std::lock_guard lock(held.mutex);
    if (type == QtFatalMsg) {
        const QByteArray library_output = restore_stderr();
        std::fprintf(stderr, "%s\n", qPrintable(failure_line(text, library_output)));
        std::_Exit(EXIT_FAILURE);
    }
    held.messages.push_back({ type, QString::fromUtf8(context.category), text,
                              qFormatLogMessage(type, context, text), stderr_written() });
}

} // namespace

namespace datewell {

StartupGuard::StartupGuard()
    : previous_handler(qInstallMessageHandler(hold_message))
{
    const std::lock_guard lock(held.mutex);
    std::fflush(stderr);
    std::FILE* file = std::tmpfile();
    const int real_stderr = file ? dup(STDERR_FILENO) : -1;
    if (real_stderr >= 0 && dup2(fileno(file), STDERR_FILENO) >= 0) {
        held.stderr_file = file;
        held.real_stderr = real_stderr;
    } else { // then the libraries' own lines are not held back
        if (real_stderr >= 0)
            close(real_stderr);
        if (file)
            std::fclose(file);
    }
}

StartupGuard::~StartupGuard()
{
    release();
}

void StartupGuard::release()
{
    if (!holding)
        return;
    holding = false;
    qInstallMessageHandler(previous_handler);
    const std::lock_guard lock(held.mutex);
    const QByteArray library_output = restore_stderr();
    std::fwrite(library_output.constData(), 1, std::size_t(library_output.size()), stderr);
    for (const HeldMessage& message : held.messages)
        std::fprintf(stderr, "%s\n", qPrintable(message.formatted));
    held.messages.clear();
}

} // namespace datewell
