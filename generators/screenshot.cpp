// SPDX-FileCopyrightText: 2026 The Datewell developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes a picture of the real window after a sample calculation, for the README and the
// metainfo. Always drawn offscreen with a fixed date, so the same fonts give the same picture.
// Usage: datewell_screenshot OUTPUT.png

#include "calculator_window.h"
#include "sample_case.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>

#include <cstdio>

using namespace std::chrono;

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fputs("usage: datewell_screenshot OUTPUT.png\n", stderr);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Twice the scale, as software centres show screenshots on high-density screens.
    qputenv("QT_SCALE_FACTOR", "2");
    int qt_argc = 1;
    QApplication application(qt_argc, argv);

    datewell::CalculatorWindow window([] { return datewell::sample_case::today; });
    window.show();
    const auto type = [&](const char* entry, const char* text) {
        window.findChild<QLineEdit*>(entry)->setText(text);
    };
    type("priority_date_entry", datewell::sample_case::priority_date);
    type("approval_date_entry", datewell::sample_case::approval_date);
    type("dob_entry", datewell::sample_case::dob);
    auto* calculate = window.findChild<QPushButton*>("calculate_button");
    calculate->setFocus(); // as after a click: no blinking text cursor in the picture
    calculate->click();
    QApplication::processEvents();

    const QImage picture = window.grab().toImage();
    if (!picture.save(argv[1], "PNG")) {
        std::fprintf(stderr, "datewell_screenshot: cannot write %s\n", argv[1]);
        return 1;
    }
    std::printf("wrote %s (%dx%d)\n", argv[1], picture.width(), picture.height());
    return 0;
}
