// SPDX-FileCopyrightText: 2026 The Datewell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

class QWidget;

// The toolkit's floor: a plain window with the same ten widgets, texts and layout as Datewell's,
// no icon and no logic. Its Calculate does the widget work of Datewell's, and nothing else: it
// shows the sample's outcome in the two lines and moves the focus to the second.
std::unique_ptr<QWidget> make_floor_window();
