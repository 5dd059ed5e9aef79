// SPDX-FileCopyrightText: 2026 The Datewell developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The toolkit's floor: a plain window with the same ten widgets, texts and layout as Datewell's,
// and no icon and no logic. What Datewell costs at start beyond it is Datewell's own.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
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
    window.setWindowTitle("Datewell");
    window.resize(350, 200);
    window.show();
    return QApplication::exec();
}
