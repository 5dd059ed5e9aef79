// SPDX-FileCopyrightText: 2026 The Datewell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "local_date.h"

#include <QDate>
#include <QtTest>

#include <ctime>

using namespace std::chrono;

class LocalDateTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void localDateIsTheDateInTheLocalTimeZone();
    void localTodayIsQtsLocalDateOfNow_data();
    void localTodayIsQtsLocalDateOfNow();

private:
    QByteArray saved_tz;
    bool had_tz = false;
};

void LocalDateTest::init()
{
    had_tz = qEnvironmentVariableIsSet("TZ");
    saved_tz = qgetenv("TZ");
}

void LocalDateTest::cleanup()
{
    if (had_tz)
        qputenv("TZ", saved_tz);
    else
        qunsetenv("TZ");
    tzset();
}

static QDate to_qdate(year_month_day date)
{
    return { int(date.year()), int(unsigned(date.month())), int(unsigned(date.day())) };
}

// The same instant is already the next day east of the date line and still the day before west
// of it. POSIX zone rules are spelled out, so no time zone database is needed.
void LocalDateTest::localDateIsTheDateInTheLocalTimeZone()
{
    const sys_days utc_day = 2026y / December / 15;
    const auto instant = utc_day + 11h;
    qputenv("TZ", "UTC0");
    QVERIFY(datewell::local_date(instant) == 2026y / December / 15);
    qputenv("TZ", "KIR-14"); // UTC+14, as Kiritimati
    QVERIFY(datewell::local_date(instant) == 2026y / December / 16);
    qputenv("TZ", "BIT12"); // UTC-12, as Baker Island
    QVERIFY(datewell::local_date(instant) == 2026y / December / 14);

    // The furthest instants this clock can hold still give a real date.
    for (const auto extreme : { system_clock::time_point::min(), system_clock::time_point::max() })
        QVERIFY(datewell::local_date(extreme).ok());
}

// At any instant, UTC+14 or UTC-12 (or both) is on another date than UTC, so among these rows at
// least one tells the local date from the UTC date, whenever the test runs.
void LocalDateTest::localTodayIsQtsLocalDateOfNow_data()
{
    QTest::addColumn<QByteArray>("tz");
    QTest::newRow("UTC") << QByteArray("UTC0");
    QTest::newRow("UTC+14") << QByteArray("KIR-14");
    QTest::newRow("UTC-12") << QByteArray("BIT12");
}

// Checked against Qt's own reading of the real clock, not against this program's arithmetic.
void LocalDateTest::localTodayIsQtsLocalDateOfNow()
{
    QFETCH(QByteArray, tz);
    qputenv("TZ", tz);
    tzset();

    // Qt's date is read between two of ours; if ours changed, midnight passed in between and the
    // reads are taken again.
    for (int attempt = 0; attempt < 5; ++attempt) {
        const year_month_day before = datewell::local_today();
        const QDate qt_today = QDate::currentDate();
        const year_month_day after = datewell::local_today();
        if (before != after)
            continue;
        QVERIFY(qt_today.isValid());
        QCOMPARE(to_qdate(before), qt_today);
        return;
    }
    QFAIL("the date changed on every attempt");
}

QTEST_GUILESS_MAIN(LocalDateTest)
#include "local_date_test.moc"
