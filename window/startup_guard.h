// SPDX-FileCopyrightText: 2026 The Datewell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

namespace datewell {

// Holds Qt's messages while the application object reaches the window system. When no platform
// can be started, Qt would print a report of several lines and abort; instead the program ends
// with status 1 and one line that names each platform Qt tried and Qt's reason it failed.
// Once released (or destroyed), the held messages are printed and Qt's handler is back.
class StartupGuard {
public:
    StartupGuard();
    ~StartupGuard();
    StartupGuard(const StartupGuard&) = delete;
    StartupGuard& operator=(const StartupGuard&) = delete;

    void release();

private:
    QtMessageHandler previous_handler;
    bool holding = true;
};

} // namespace datewell
