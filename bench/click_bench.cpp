// SPDX-FileCopyrightText: 2026 The Datewell developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Times presses of Calculate in the real window on the X display in DISPLAY, against a press of
// the same button in the floor window, which does the same widget work (the two texts set, the
// focus moved) without calculating. For each press: from the click to the labels holding the new
// texts, and to the window repainted and on the display; and the action alone.
// A click includes Qt's synchronous repaints of the pressed button, which wait on the X server,
// so the click times carry the server's latency; the action alone is Datewell's own work.
// Usage: datewell_bench_click PRESSES   (at least 10: ten batches of each window)

#include "calculator_window.h"
#include "floor_window.h"
#include "median.h"
#include "sample_case.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace std::chrono;
namespace sample = datewell::sample_case;

namespace {

// The presses of each window come in this many batches, alternating with the other window's.
constexpr int batches = 10;

struct Timings {
    std::vector<double> to_labels_us;
    std::vector<double> to_screen_us;
    std::vector<double> action_us;
};

void press_many(QWidget& window, int presses, Timings& timings)
{
    auto* button = window.findChild<QPushButton*>("calculate_button");
    auto* result = window.findChild<QLabel*>("result_label");
    for (int i = 0; i < presses; ++i) {
        result->setText(QString()); // so that every press really changes the labels
        QApplication::processEvents();
        QApplication::sync(); // nothing of the last press left in flight

        QElapsedTimer timer;
        timer.start();
        QTest::mouseClick(button, Qt::LeftButton);
        const qint64 labels = timer.nsecsElapsed();
        // Lets Qt lay out and paint what changed, then waits for the display to have it.
        QApplication::processEvents();
        QApplication::sync();
        const qint64 screen = timer.nsecsElapsed();
        timings.to_labels_us.push_back(static_cast<double>(labels) / 1000.0);
        timings.to_screen_us.push_back(static_cast<double>(screen) / 1000.0);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    const int presses = argc > 1 ? std::atoi(argv[1]) : 2000;
    if (presses < batches) {
        std::fprintf(stderr,
                     "datewell_bench_click: %s presses: at least %d are needed, one in each "
                     "batch, for a median\n",
                     argv[1], batches);
        return 2;
    }
    int qt_argc = 1;
    QApplication application(qt_argc, argv);

    datewell::CalculatorWindow datewell([] { return sample::today; });
    const auto fill_sample = [&datewell] {
        datewell.findChild<QLineEdit*>("priority_date_entry")->setText(sample::priority_date);
        datewell.findChild<QLineEdit*>("approval_date_entry")->setText(sample::approval_date);
        datewell.findChild<QLineEdit*>("dob_entry")->setText(sample::dob);
    };
    fill_sample();
    const auto floor = make_floor_window();
    // Side by side: a press repaints its button at once, and paint into a covered window is
    // cheaper, so neither may hide the other.
    datewell.move(0, 0);
    floor->move(400, 0);
    for (QWidget* window : { floor.get(), static_cast<QWidget*>(&datewell) }) {
        window->show();
        if (!QTest::qWaitForWindowExposed(window)) {
            std::fputs("datewell_bench_click: the window was never shown\n", stderr);
            return 1;
        }
    }

    Timings subject;
    Timings base;
    // Alternating batches, so that both see the same state of the machine.
    for (int batch = 0; batch < batches; ++batch) {
        press_many(*floor, presses / batches, base);
        press_many(datewell, presses / batches, subject);
    }
    // The action alone, called directly: the part of a press that is Datewell's own code.
    for (int i = 0; i < presses; ++i) {
        datewell.clear_fields();
        fill_sample();
        QElapsedTimer timer;
        timer.start();
        datewell.calculate_cspa_age();
        subject.action_us.push_back(static_cast<double>(timer.nsecsElapsed()) / 1000.0);
    }
    // Both windows must have done the whole of a press, or the ratio would compare less work.
    for (QWidget* window : { floor.get(), static_cast<QWidget*>(&datewell) }) {
        const auto* time_pending = window->findChild<QLabel*>("time_pending_label");
        const auto* result = window->findChild<QLabel*>("result_label");
        if (time_pending->text() != sample::time_pending_text
            || result->text() != sample::result_text || window->focusWidget() != result) {
            std::fprintf(stderr, "datewell_bench_click: a press in %s did not show the outcome\n",
                         window == floor.get() ? "the floor" : "Datewell");
            return 1;
        }
    }

    std::printf("one press of Calculate, median of %zu presses each\n",
                subject.to_labels_us.size());
    std::printf("%-28s %12s %12s\n", "", "datewell", "floor");
    std::printf("%-28s %9.1f us %9.1f us\n", "click to labels updated",
                median(subject.to_labels_us), median(base.to_labels_us));
    std::printf("%-28s %9.1f us %9.1f us\n", "click to window repainted",
                median(subject.to_screen_us), median(base.to_screen_us));
    std::printf("%-28s %9.1f us %12s\n", "calculate_cspa_age() alone", median(subject.action_us),
                "-");
    return 0;
}
