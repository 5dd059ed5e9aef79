// SPDX-FileCopyrightText: 2026 The Datewell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include <chrono>
#include <functional>

class QDate;
class QLabel;
class QPushButton;

namespace datewell {

class DateEntry;

// The same day as a calendar date. Preconditions: date.isValid(), in a year std::chrono can hold.
std::chrono::year_month_day calendar_date(QDate date);

class CalculatorWindow : public QWidget {
    Q_OBJECT

public:
    using TodayFunction = std::function<std::chrono::year_month_day()>;

    // today is asked for the local date on every press of Calculate.
    explicit CalculatorWindow(TodayFunction today, QWidget* parent = nullptr);

    void calculate_cspa_age();
    void clear_fields();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void finish_edits();
    void show_outcome(const QString& time_pending, const QString& result);
    [[nodiscard]] QStringList outcome() const;
    QString text_to_copy(QLabel* line) const;

    TodayFunction today;

    QLabel* priority_date_label;
    DateEntry* priority_date_entry;
    QLabel* approval_date_label;
    DateEntry* approval_date_entry;
    QLabel* dob_label;
    DateEntry* dob_entry;
    QPushButton* calculate_button;
    QPushButton* clear_button;
    QLabel* time_pending_label;
    QLabel* result_label;
};

} // namespace datewell
