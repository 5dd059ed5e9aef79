// SPDX-FileCopyrightText: 2026 The Datewell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "floor_window.h"

#include "sample_case.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

// Stacks the widgets in one centred column, in the order of the add calls, and connects only
// Calculate, which writes fixed sample texts whatever the entries hold. The object names let the
// click bench find the button and labels. The caller owns the window and, through it, the widgets.
std::unique_ptr<QWidget> make_floor_window()
{
    auto window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(0, 10, 0, 10);
    layout->setSpacing(0);
    // addWidget makes the window each widget's parent, so it deletes them despite the bare new.
    const auto add = [&](QWidget* widget, const char* name) {
        widget->setObjectName(name);
        layout->addWidget(widget, 0, Qt::AlignHCenter);
    };
    add(new QLabel("Priority Date (YYYY-MM-DD):"), "priority_date_label");
    add(new QLineEdit, "priority_date_entry");
    add(new QLabel("Approval Date (YYYY-MM-DD):"), "approval_date_label");
    add(new QLineEdit, "approval_date_entry");
    add(new QLabel("Date of Birth (YYYY-MM-DD):"), "dob_label");
    add(new QLineEdit, "dob_entry");
    auto* calculate_button = new QPushButton("Calculate");
    add(calculate_button, "calculate_button");
    add(new QPushButton("Clear"), "clear_button");
    layout->addSpacing(5);
    auto* time_pending_label = new QLabel;
    add(time_pending_label, "time_pending_label");
    layout->addSpacing(5);
    auto* result_label = new QLabel;
    add(result_label, "result_label");
    layout->addStretch(1);
    // With the label as context, the connection ends when it is destroyed.
    QObject::connect(calculate_button, &QPushButton::clicked, result_label,
                     [time_pending_label, result_label] {
                         time_pending_label->setText(datewell::sample_case::time_pending_text);
                         result_label->setText(datewell::sample_case::result_text);
                         // A label takes no focus by click or Tab by default, yet setFocus works.
                         result_label->setFocus(Qt::OtherFocusReason);
                     });
    window->setWindowTitle("Datewell");
    window->resize(350, 200);
    return window;
}
