// SPDX-FileCopyrightText: 2026 The Datewell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

class QWidget;

// The toolkit's floor: a plain window with the same ten widgets, texts and layout as Datewell's
// and no logic, no icon and nothing else.
std::unique_ptr<QWidget> make_floor_window();
