// SPDX-FileCopyrightText: 2026 The Datewell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "floor_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

std::unique_ptr<QWidget> make_floor_window()
{
    auto window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(0, 10, 0, 10);
    layout->setSpacing(0);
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
    add(new QPushButton("Calculate"), "calculate_button");
    add(new QPushButton("Clear"), "clear_button");
    layout->addSpacing(5);
    add(new QLabel, "time_pending_label");
    layout->addSpacing(5);
    add(new QLabel, "result_label");
    layout->addStretch(1);
    window->setWindowTitle("Datewell");
    window->resize(350, 200);
    return window;
}
