#include "calculator_window.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace std::chrono;

class CalculatorWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsEmptyWithTheWidgetsStackedAndCentred();
    void showsTheFiguresOrTheMessage_data();
    void showsTheFiguresOrTheMessage();
    void invalidInputAfterAResultRemovesTheResult();
    void clearEmptiesTheFormWithoutMovingFocus();
    void typingAfterAResultLeavesTheOutputAlone();
    void enterInAFieldDoesNotCalculate();
    void readsTheLocalDateOnEveryPress();
    void entriesAreAnnouncedByTheirCaptions();

private:
    template<typename T> T* widget(const char* name) const
    {
        auto* found = window->findChild<T*>(name);
        if (!found)
            qFatal("no widget named %s", name);
        return found;
    }
    QLineEdit* entry(const char* name) const { return widget<QLineEdit>(name); }
    QString line(const char* name) const { return widget<QLabel>(name)->text(); }
    void fill(const QString& priority, const QString& approval, const QString& dob);
    void press(const char* button)
    {
        QTest::mouseClick(widget<QPushButton>(button), Qt::LeftButton);
    }
    void verifyLayout() const;

    year_month_day today = 2026y / December / 15;
    std::unique_ptr<CalculatorWindow> window;
};

static const char* const widget_order[]
    = { "priority_date_label", "priority_date_entry", "approval_date_label", "approval_date_entry",
        "dob_label",           "dob_entry",           "calculate_button",    "clear_button",
        "time_pending_label",  "result_label" };

static const char* const entry_names[]
    = { "priority_date_entry", "approval_date_entry", "dob_entry" };

void CalculatorWindowTest::init()
{
    today = 2026y / December / 15;
    window = std::make_unique<CalculatorWindow>([this] { return today; });
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void CalculatorWindowTest::cleanup()
{
    window.reset();
}

void CalculatorWindowTest::fill(const QString& priority, const QString& approval,
                                const QString& dob)
{
    entry("priority_date_entry")->setText(priority);
    entry("approval_date_entry")->setText(approval);
    entry("dob_entry")->setText(dob);
}

// Every widget whole, inside the window, at its natural size, centred, each directly below the
// one before, with 5 pixels either side of the time pending line.
void CalculatorWindowTest::verifyLayout() const
{
    QCoreApplication::processEvents();
    int expected_top = 10;
    for (const char* name : widget_order) {
        const QWidget* w = widget<QWidget>(name);
        const QRect box = w->geometry();
        if (qstrcmp(name, "time_pending_label") == 0)
            expected_top += 5;
        QVERIFY2(w->isVisible(), name);
        QVERIFY2(window->rect().contains(box), name);
        QCOMPARE(box.size(), w->sizeHint());
        QVERIFY2(qAbs(box.center().x() - window->rect().center().x()) <= 1, name);
        QCOMPARE(box.top(), expected_top);
        expected_top = box.bottom() + 1;
        if (qstrcmp(name, "time_pending_label") == 0)
            expected_top += 5;
    }
    QVERIFY(window->height() >= expected_top + 10);
}

void CalculatorWindowTest::startsEmptyWithTheWidgetsStackedAndCentred()
{
    QCOMPARE(window->windowTitle(), QString("Datewell"));
    QCOMPARE(window->width(), 350);
    // 200 pixels high, or as much more as the content needs to be seen whole.
    QCOMPARE(window->height(), qMax(200, window->minimumSizeHint().height()));

    QCOMPARE(line("priority_date_label"), QString("Priority Date (YYYY-MM-DD):"));
    QCOMPARE(line("approval_date_label"), QString("Approval Date (YYYY-MM-DD):"));
    QCOMPARE(line("dob_label"), QString("Date of Birth (YYYY-MM-DD):"));
    QCOMPARE(widget<QPushButton>("calculate_button")->text(), QString("Calculate"));
    QCOMPARE(widget<QPushButton>("clear_button")->text(), QString("Clear"));
    for (const char* name : entry_names)
        QVERIFY(entry(name)->text().isEmpty());
    QVERIFY(line("time_pending_label").isEmpty());
    QVERIFY(line("result_label").isEmpty());

    verifyLayout();
}

void CalculatorWindowTest::showsTheFiguresOrTheMessage_data()
{
    QTest::addColumn<QString>("priority");
    QTest::addColumn<QString>("approval");
    QTest::addColumn<QString>("dob");
    QTest::addColumn<QString>("time_pending");
    QTest::addColumn<QString>("result");

    const auto row = [](const char* name, const char* priority, const char* approval,
                        const char* dob, const char* time_pending, const char* result) {
        QTest::newRow(name) << QString(priority) << QString(approval) << QString(dob)
                            << QString(time_pending) << QString(result);
    };
    const char* const invalid = "Invalid input. Please check date formats.";
    // clang-format off
    row("a year and a leap day pending", "2020-01-01", "2021-01-01", "2000-06-15", "Time Pending: 366 days", "CSPA Age: 25");
    row("short forms",          "2020-1- 1",  "2020-1-2",   "2000-6-15",   "Time Pending: 1 days",       "CSPA Age: 26");
    row("approval first",       "2021-01-02", "2021-01-01", "2000-06-15",  "Time Pending: -1 days",      "CSPA Age: 27");
    row("born later this year", "2021-01-01", "2021-01-01", "2026-12-20",  "Time Pending: 0 days",       "CSPA Age: -1");
    row("no digit grouping",    "0001-01-01", "9999-12-31", "2000-06-15",  "Time Pending: 3652058 days", "CSPA Age: -9979");
    row("all empty",            "",           "",           "",            "", invalid);
    row("bad priority date",    "2021-02-29", "2021-01-01", "2000-06-15",  "", invalid);
    row("bad approval date",    "2021-01-01", "2021/01/01", "2000-06-15",  "", invalid);
    row("bad birth date",       "2021-01-01", "2021-01-01", " 2000-06-15", "", invalid);
    // clang-format on
}

void CalculatorWindowTest::showsTheFiguresOrTheMessage()
{
    QFETCH(QString, priority);
    QFETCH(QString, approval);
    QFETCH(QString, dob);
    QFETCH(QString, time_pending);
    QFETCH(QString, result);

    fill(priority, approval, dob);
    press("calculate_button");

    QCOMPARE(line("time_pending_label"), time_pending);
    QCOMPARE(line("result_label"), result);
    QCOMPARE(entry("priority_date_entry")->text(), priority);
    QCOMPARE(entry("approval_date_entry")->text(), approval);
    QCOMPARE(entry("dob_entry")->text(), dob);
    verifyLayout();
}

void CalculatorWindowTest::invalidInputAfterAResultRemovesTheResult()
{
    fill("2020-01-01", "2021-01-01", "2000-06-15");
    press("calculate_button");
    QCOMPARE(line("result_label"), QString("CSPA Age: 25"));

    entry("approval_date_entry")->setText("2021-13-01");
    press("calculate_button");
    QCOMPARE(line("time_pending_label"), QString());
    QCOMPARE(line("result_label"), QString("Invalid input. Please check date formats."));
    QCOMPARE(entry("approval_date_entry")->text(), QString("2021-13-01"));
}

void CalculatorWindowTest::clearEmptiesTheFormWithoutMovingFocus()
{
    press("clear_button"); // on an empty form
    for (const char* name : entry_names)
        QVERIFY(entry(name)->text().isEmpty());

    fill("2020-01-01", "not a date", "2000-06-15");
    press("calculate_button");
    QVERIFY(!line("result_label").isEmpty());
    QLineEdit* focused = entry("dob_entry");
    focused->setFocus();

    window->clear_fields();

    for (const char* name : entry_names)
        QVERIFY(entry(name)->text().isEmpty());
    QVERIFY(line("time_pending_label").isEmpty());
    QVERIFY(line("result_label").isEmpty());
    QCOMPARE(QApplication::focusWidget(), focused);
    QCOMPARE(window->windowTitle(), QString("Datewell"));
}

void CalculatorWindowTest::typingAfterAResultLeavesTheOutputAlone()
{
    fill("2020-01-01", "2021-01-01", "2000-06-15");
    press("calculate_button");
    QTest::keyClicks(entry("dob_entry"), "garbage");
    QTest::keyClicks(entry("priority_date_entry"), "x");

    QCOMPARE(line("time_pending_label"), QString("Time Pending: 366 days"));
    QCOMPARE(line("result_label"), QString("CSPA Age: 25"));
}

void CalculatorWindowTest::enterInAFieldDoesNotCalculate()
{
    fill("2020-01-01", "2021-01-01", "2000-06-15");
    for (const char* name : entry_names) {
        QTest::keyClick(entry(name), Qt::Key_Return);
        QTest::keyClick(entry(name), Qt::Key_Enter);
    }
    QVERIFY(line("time_pending_label").isEmpty());
    QVERIFY(line("result_label").isEmpty());
}

void CalculatorWindowTest::readsTheLocalDateOnEveryPress()
{
    fill("2020-01-01", "2020-01-01", "2000-12-16");
    press("calculate_button");
    QCOMPARE(line("result_label"), QString("CSPA Age: 25"));

    today = 2026y / December / 16; // the window stayed open past midnight
    press("calculate_button");
    QCOMPARE(line("result_label"), QString("CSPA Age: 26"));
}

void CalculatorWindowTest::entriesAreAnnouncedByTheirCaptions()
{
    const char* const captions[] = { "priority_date_label", "approval_date_label", "dob_label" };
    for (int i = 0; i < 3; ++i) {
        QAccessibleInterface* field = QAccessible::queryAccessibleInterface(entry(entry_names[i]));
        QVERIFY(field);
        QCOMPARE(field->text(QAccessible::Name), line(captions[i]));
    }

    fill("2020-01-01", "2021-01-01", "2000-06-15");
    press("calculate_button");
    for (const char* name : { "time_pending_label", "result_label" }) {
        QAccessibleInterface* output = QAccessible::queryAccessibleInterface(widget<QLabel>(name));
        QVERIFY(output);
        QCOMPARE(output->text(QAccessible::Name), line(name));
    }
}

QTEST_MAIN(CalculatorWindowTest)
#include "calculator_window_test.moc"
