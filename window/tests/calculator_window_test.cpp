// SPDX-FileCopyrightText: 2026 The Datewell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator_window.h"

#include <QAccessible>
#include <QClipboard>
#include <QDate>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

using namespace std::chrono;

Q_DECLARE_METATYPE(year_month_day)

namespace {
// The one bound on a wait for the machine (a window made active by the X server): CTest's timeout
// on the whole test, which CMake passes on as the bound of Qt's own watchdog on each function.
int waitBound()
{
    bool set = false;
    const int bound = qEnvironmentVariableIntValue("QTEST_FUNCTION_TIMEOUT", &set);
    return set ? bound : 5 * 60 * 1000; // the watchdog's own default
}
} // namespace

class CalculatorWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsEmptyWithTheWidgetsStackedAndCentred();
    void showsTheFiguresOrTheMessage_data();
    void showsTheFiguresOrTheMessage();
    void invalidInputAfterAResultRemovesTheResult();
    void clearEmptiesTheFormWithoutMovingFocus_data();
    void clearEmptiesTheFormWithoutMovingFocus();
    void aPressReleasedOffTheButtonDoesNothing_data();
    void aPressReleasedOffTheButtonDoesNothing();
    void spareHeightGoesBelowAndNothingMoves();
    void aSmallFontKeepsTheRequestedSize();
    void typingAfterAResultLeavesTheOutputAlone();
    void enterInAFieldDoesNotCalculate();
    void returnOrEnterOnAFocusedButtonPressesIt_data();
    void returnOrEnterOnAFocusedButtonPressesIt();
    void outcomeTakesTheFocusAndIsSpokenWhole_data();
    void outcomeTakesTheFocusAndIsSpokenWhole();
    void aScreenReaderHearsEachOutcomeWithoutAnEarlierFigure_data();
    void aScreenReaderHearsEachOutcomeWithoutAnEarlierFigure();
    void onlyOutputLinesWithTextAreTabStops();
    void copyTakesTheSelectionOrTheWholeOutcome_data();
    void copyTakesTheSelectionOrTheWholeOutcome();
    void theOutputMenuOffersCopyAndSelectAll();
    void copyIsDisabledOnAnEmptyLine();
    void aFocusedOutputLineIsFramedNotTinted_data();
    void aFocusedOutputLineIsFramedNotTinted();
    void noEntryOrButtonIsFramed_data();
    void noEntryOrButtonIsFramed();
    void aSelectionLooksSelectedWhileFocusedAndGoesWithTheFocus();
    void lineBreaksArePastedOrDroppedAway_data();
    void lineBreaksArePastedOrDroppedAway();
    void lineBreaksAreGoneBeforeTheNextEdit_data();
    void lineBreaksAreGoneBeforeTheNextEdit();
    void readsTheLocalDateOnEveryPress();
    void todayIsTheSameCalendarDay_data();
    void todayIsTheSameCalendarDay();
    void entriesAreAnnouncedByTheirCaptions();
    void hostilePastesGiveTheMessageAndLeaveTheWindowWorking_data();
    void hostilePastesGiveTheMessageAndLeaveTheWindowWorking();
    void tenThousandAlternatingPressesKeepTheFormRight();
    void closingTheWindowEndsTheLoopAndFreesEveryWidget();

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
    QLineEdit* typedInto(const char* name, const QString& before, int selection_start,
                         int selection_length);
    void paste(const char* name, const QString& text)
    {
        QGuiApplication::clipboard()->setText(text);
        entry(name)->setFocus();
        QTest::keyClick(entry(name), Qt::Key_V, Qt::ControlModifier);
    }
    void press(const char* button)
    {
        QTest::mouseClick(widget<QPushButton>(button), Qt::LeftButton);
    }
    // As typed: the window system hands the key to whatever has the focus.
    void type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(window->windowHandle(), key, modifiers);
    }
    [[nodiscard]] static QString focusName()
    {
        return QApplication::focusWidget() != nullptr ? QApplication::focusWidget()->objectName()
                                                      : QString();
    }
    // Where to aim a mouse event sent to the window, as the window system sends it: the window
    // hands it to the widget under the pointer, or to the one a press is holding the mouse for.
    QPoint centreOf(const char* name) const
    {
        const QWidget* w = widget<QWidget>(name);
        return w->mapTo(window.get(), w->rect().center());
    }
    // The three entries, then the two output lines.
    [[nodiscard]] QStringList formTexts() const
    {
        QStringList texts;
        for (const char* name : { "priority_date_entry", "approval_date_entry", "dob_entry" })
            texts << entry(name)->text();
        return texts << line("time_pending_label") << line("result_label");
    }
    void verifyLayout() const;

    year_month_day today = 2026y / December / 15;
    std::unique_ptr<datewell::CalculatorWindow> window;
};

static const std::array widget_order
    = { "priority_date_label", "priority_date_entry", "approval_date_label", "approval_date_entry",
        "dob_label",           "dob_entry",           "calculate_button",    "clear_button",
        "time_pending_label",  "result_label" };

static const std::array entry_names = { "priority_date_entry", "approval_date_entry", "dob_entry" };

static const QStringList empty_form(5, QString());

static const QString invalid_message = QStringLiteral("Invalid input. Please check date formats.");

// What a screen reader says for the object that has the focus: the names of the objects that
// label it, then its own name. As Orca 48 does, it reads an object's labels once and keeps what
// they said for as long as it runs. (Qt's offscreen platform sends no accessibility events, so
// it asks for the focus rather than being told, or watches the focus arrive.)
class ScreenReader : public QObject {
public:
    // From now on it also speaks each widget the moment it takes the focus, as a reader does when
    // told of the focus, before anything done after the move can be heard.
    void listen() { QCoreApplication::instance()->installEventFilter(this); }
    QString speakFocus(QWidget* window)
    {
        QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
        QAccessibleInterface* focused = root != nullptr ? root->focusChild() : nullptr;
        focus = focused != nullptr ? focused->object() : nullptr;
        return focused != nullptr ? speak(focused) : QString();
    }
    QString speak(QAccessibleInterface* iface)
    {
        QObject* object = iface->object();
        if (!labels.contains(object)) {
            QStringList names;
            for (const auto& relation : iface->relations(QAccessible::Label))
                names << relation.first->text(QAccessible::Name);
            labels.insert(object, names.join(QLatin1Char(' ')));
        }
        QStringList words { labels.value(object), iface->text(QAccessible::Name) };
        words.removeAll(QString());
        return words.join(QLatin1Char(' '));
    }

    // The object it last found focused.
    QObject* focus = nullptr;
    // What it said as each widget took the focus, since it listened.
    QStringList heardAtFocus;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn && watched->isWidgetType())
            heardAtFocus << speak(QAccessible::queryAccessibleInterface(watched));
        return false;
    }

private:
    QHash<QObject*, QString> labels;
};

static QtMessageHandler qtest_handler = nullptr;

// Two kinds of Qt's warnings tell of the machine, not of the window: Qt's offscreen platform, on
// which these tests run, cannot pass size hints on, raise a window or grab the keyboard, and says
// so each time; and the system's fonts may lack the tables to shape a script that a hostile paste
// brings. Every other message goes on to QtTest, where any warning fails the test.
static void drop_notices_of_the_machine(QtMsgType type, const QMessageLogContext& context,
                                        const QString& message)
{
    if (type == QtWarningMsg
        && (message.startsWith(QLatin1String("This plugin does not support "))
            || message.trimmed().startsWith(QLatin1String("OpenType support missing for "))))
        return;
    qtest_handler(type, context, message);
}

void CalculatorWindowTest::initTestCase()
{
    qtest_handler = qInstallMessageHandler(drop_notices_of_the_machine);
}

void CalculatorWindowTest::init()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    today = 2026y / December / 15;
    window = std::make_unique<datewell::CalculatorWindow>([this] { return today; });
    window->show();
    // Asked for, as a window manager would give it: on X11 the run has none, so that no manager's
    // start can race the window.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get(), waitBound()));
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

// A valid form but for the named entry, which holds what was typed into it once emptied (so that
// Undo has a step to go back to), with the focus and the given selection.
QLineEdit* CalculatorWindowTest::typedInto(const char* name, const QString& before,
                                           int selection_start, int selection_length)
{
    fill("2020-01-01", "2021-01-01", "2000-06-15");
    QLineEdit* typed = entry(name);
    typed->setFocus();
    typed->clear();
    QTest::keyClicks(typed, before);
    typed->setSelection(selection_start, selection_length);
    return typed;
}

// Every widget whole, inside the window, at its natural size, centred, each directly below the
// one before, with 5 pixels either side of the time pending line; the content exactly as high as
// the stack and its 10 pixel margins above and below, and exactly as wide as its widest widget.
void CalculatorWindowTest::verifyLayout() const
{
    QCoreApplication::processEvents();
    int expected_top = 10;
    int widest = 0;
    for (const char* name : widget_order) {
        const QWidget* w = widget<QWidget>(name);
        const QRect box = w->geometry();
        if (qstrcmp(name, "time_pending_label") == 0)
            expected_top += 5;
        QVERIFY2(w->isVisible(), name);
        QVERIFY2(window->rect().contains(box), name);
        QCOMPARE(box.size(), w->sizeHint());
        QVERIFY2(qAbs(box.center().x() - window->rect().center().x()) <= 1, name);
        QCOMPARE(box.left(), (window->width() - box.width()) / 2);
        QCOMPARE(box.top(), expected_top);
        expected_top = box.bottom() + 1;
        if (qstrcmp(name, "time_pending_label") == 0)
            expected_top += 5;
        widest = qMax(widest, w->sizeHint().width());
    }
    QVERIFY(window->height() >= expected_top + 10);
    const QLayout* layout = window->layout();
    QCOMPARE(layout->sizeHint().height(), expected_top + 10);
    QCOMPARE(layout->minimumSize(), QSize(widest, expected_top + 10));
}

void CalculatorWindowTest::startsEmptyWithTheWidgetsStackedAndCentred()
{
    QCOMPARE(window->windowTitle(), QString("Datewell"));
    // The icon's renditions are built in, each pixel as its PNG in desktop/icons has it.
    for (const int size : { DATEWELL_ICON_SIZES }) {
        const QImage shown = window->windowIcon().pixmap(size).toImage().convertToFormat(
            QImage::Format_ARGB32_Premultiplied);
        const QImage drawn
            = QImage(QString(DATEWELL_ICON_DIR "/" DATEWELL_APP_ID "-%1.png").arg(size))
                  .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(drawn.size(), QSize(size, size));
        QCOMPARE(shown, drawn);
    }
    QCOMPARE(window->width(), 350);
    // 200 pixels high, or as much more as the content needs to be seen whole.
    QCOMPARE(window->height(), qMax(200, window->minimumSizeHint().height()));

    QCOMPARE(line("priority_date_label"), QString("Priority Date (YYYY-MM-DD):"));
    QCOMPARE(line("approval_date_label"), QString("Approval Date (YYYY-MM-DD):"));
    QCOMPARE(line("dob_label"), QString("Date of Birth (YYYY-MM-DD):"));
    QCOMPARE(widget<QPushButton>("calculate_button")->text(), QString("Calculate"));
    QCOMPARE(widget<QPushButton>("clear_button")->text(), QString("Clear"));
    QCOMPARE(formTexts(), empty_form);

    verifyLayout();
}

void CalculatorWindowTest::showsTheFiguresOrTheMessage_data()
{
    QTest::addColumn<QString>("priority");
    QTest::addColumn<QString>("approval");
    QTest::addColumn<QString>("dob");
    QTest::addColumn<QString>("time_pending");
    QTest::addColumn<QString>("result");
    QTest::addColumn<year_month_day>("on");

    const auto row = [](const char* name, const char* priority, const char* approval,
                        const char* dob, const char* time_pending, const QString& result,
                        year_month_day on = 2026y / December / 15) {
        QTest::newRow(name) << QString(priority) << QString(approval) << QString(dob)
                            << QString(time_pending) << result << on;
    };
    const QString& invalid = invalid_message;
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
    // Whatever date the clock gives, even outside the years a date can be typed in.
    row("earliest today",       "2020-01-01", "2021-01-01", "2000-06-15",  "Time Pending: 366 days",     "CSPA Age: -34769", year::min() / 1 / 1);
    row("today in year zero",   "2020-01-01", "2021-01-01", "2000-06-15",  "Time Pending: 366 days",     "CSPA Age: -2002", year { 0 } / 2 / 29);
    row("today after 9999",     "2020-01-01", "2021-01-01", "2000-06-15",  "Time Pending: 366 days",     "CSPA Age: 7998", year { 10000 } / 1 / 1);
    row("latest today",         "2020-01-01", "2021-01-01", "2000-06-15",  "Time Pending: 366 days",     "CSPA Age: 30766", year::max() / 12 / 31);
    // clang-format on
}

void CalculatorWindowTest::showsTheFiguresOrTheMessage()
{
    QFETCH(QString, priority);
    QFETCH(QString, approval);
    QFETCH(QString, dob);
    QFETCH(QString, time_pending);
    QFETCH(QString, result);
    QFETCH(year_month_day, on);

    today = on;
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
    QCOMPARE(line("result_label"), invalid_message);
    QCOMPARE(entry("approval_date_entry")->text(), QString("2021-13-01"));
}

void CalculatorWindowTest::clearEmptiesTheFormWithoutMovingFocus_data()
{
    QTest::addColumn<QString>("dob");
    QTest::newRow("after the figures") << "2000-06-15";
    QTest::newRow("after the message") << "not a date";
}

// Clicked with the mouse through the window: the press may give the button the focus, as the
// style has it, and the click must leave the focus wherever the press put it.
void CalculatorWindowTest::clearEmptiesTheFormWithoutMovingFocus()
{
    QFETCH(QString, dob);

    fill("2020-01-01", "2021-01-01", dob);
    press("calculate_button");
    QVERIFY(!line("result_label").isEmpty());
    QCOMPARE(line("time_pending_label").isEmpty(), line("result_label") == invalid_message);
    entry("dob_entry")->setFocus();

    const QPoint on = centreOf("clear_button");
    QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, on);
    QWidget* const focused = QApplication::focusWidget();
    QVERIFY(focused);
    QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, on);

    QCOMPARE(formTexts(), empty_form);
    QCOMPARE(QApplication::focusWidget(), focused);
    QCOMPARE(window->windowTitle(), QString("Datewell"));

    // Pressed by mistake, it is taken back in each entry with Undo there.
    const QStringList dates { "2020-01-01", "2021-01-01", dob };
    for (int i = 0; i < 3; ++i) {
        entry(entry_names[i])->setFocus();
        type(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(entry(entry_names[i])->text(), dates[i]);
    }
    press("clear_button");

    press("clear_button"); // on an empty form
    QCOMPARE(formTexts(), empty_form);
}

void CalculatorWindowTest::aPressReleasedOffTheButtonDoesNothing_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("Calculate") << "calculate_button";
    QTest::newRow("Clear") << "clear_button";
}

// Dragging off a pressed button before letting go takes the press back: only a click acts.
void CalculatorWindowTest::aPressReleasedOffTheButtonDoesNothing()
{
    QFETCH(QString, button);
    auto* pushed = widget<QPushButton>(qPrintable(button));

    fill("2020-01-01", "2021-01-01", "2000-06-15");
    if (button == "clear_button")
        press("calculate_button"); // something for Clear to remove
    const QStringList before = formTexts();

    QWindow* handle = window->windowHandle();
    const QPoint on = centreOf(qPrintable(button));
    const QPoint off(on.x(), window->height() - 2); // in the bottom margin, on no widget
    QVERIFY(!window->childAt(off));
    QTest::mousePress(handle, Qt::LeftButton, {}, on);
    QCOMPARE(formTexts(), before); // a press alone does nothing
    QVERIFY(pushed->isDown());
    QTest::mouseMove(handle, off);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, off);
    QVERIFY(!pushed->isDown());
    QCOMPARE(formTexts(), before);

    // Pressed and let go on the button, it is a click, and acts.
    QTest::mouseClick(handle, Qt::LeftButton, {}, on);
    if (button == "clear_button") {
        QCOMPARE(formTexts(), empty_form);
    } else {
        QCOMPARE(line("time_pending_label"), QString("Time Pending: 366 days"));
        QCOMPARE(line("result_label"), QString("CSPA Age: 25"));
    }
}

// Spare height goes below the last line: when the window grows, nothing stretches or moves.
void CalculatorWindowTest::spareHeightGoesBelowAndNothingMoves()
{
    fill("2020-01-01", "2021-01-01", "2000-06-15");
    press("calculate_button");
    const auto geometries = [this] {
        QCoreApplication::processEvents();
        QStringList boxes;
        for (const char* name : widget_order) {
            const QRect box = widget<QWidget>(name)->geometry();
            boxes << QString("%1 %2,%3 %4x%5")
                         .arg(name)
                         .arg(box.x())
                         .arg(box.y())
                         .arg(box.width())
                         .arg(box.height());
        }
        return boxes;
    };
    const QStringList before = geometries();

    window->resize(350, 600);
    const QStringList after = geometries();
    QCOMPARE(window->size(), QSize(350, 600));
    QCOMPARE(after, before);
    verifyLayout();
}

// Where the content fits, the window is the size it asks for; nothing larger is imposed.
void CalculatorWindowTest::aSmallFontKeepsTheRequestedSize()
{
    const QFont saved = QApplication::font();
    const auto restore = qScopeGuard([&] {
        window.reset();
        QApplication::setFont(saved);
    });
    window.reset();
    QFont small = saved;
    small.setPixelSize(8);
    QApplication::setFont(small);
    window = std::make_unique<datewell::CalculatorWindow>([this] { return today; });
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get(), waitBound()));

    QVERIFY(window->layout()->sizeHint().height() < 200); // else this shows nothing
    QCOMPARE(window->size(), QSize(350, 200));
    verifyLayout();

    fill("2020-01-01", "2021-01-01", "2000-06-31");
    press("calculate_button");
    QCOMPARE(line("result_label"), invalid_message);
    QCOMPARE(window->size(), QSize(350, 200));
    verifyLayout();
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
        entry(name)->setFocus();
        type(Qt::Key_Return);
        type(Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(focusName(), QString(name));
    }
    QVERIFY(line("time_pending_label").isEmpty());
    QVERIFY(line("result_label").isEmpty());
}

void CalculatorWindowTest::returnOrEnterOnAFocusedButtonPressesIt_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("result");

    const QString& invalid = invalid_message;
    QTest::newRow("Return on Calculate") << "calculate_button" << int(Qt::Key_Return) << invalid;
    QTest::newRow("Enter on Calculate") << "calculate_button" << int(Qt::Key_Enter) << invalid;
    QTest::newRow("Return on Clear") << "clear_button" << int(Qt::Key_Return) << QString();
    QTest::newRow("Enter on Clear") << "clear_button" << int(Qt::Key_Enter) << QString();
}

// From a shown result and a form that now holds a bad date, so that either button changes it.
void CalculatorWindowTest::returnOrEnterOnAFocusedButtonPressesIt()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(QString, result);

    fill("2020-01-01", "2021-01-01", "2000-06-15");
    press("calculate_button");
    entry("dob_entry")->setText("2000-06-31");

    widget<QPushButton>(qPrintable(button))->setFocus();
    type(Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(line("result_label"), result);
    QCOMPARE(entry("dob_entry")->text(), result.isEmpty() ? QString() : QString("2000-06-31"));
    if (button == "clear_button")
        QCOMPARE(formTexts(), empty_form);
}

void CalculatorWindowTest::outcomeTakesTheFocusAndIsSpokenWhole_data()
{
    QTest::addColumn<QString>("dob");
    QTest::addColumn<QString>("pressed_with");
    QTest::addColumn<QString>("time_pending");
    QTest::addColumn<QString>("result");

    const QString& invalid = invalid_message;
    // clang-format off
    QTest::newRow("figures, mouse")   << "2000-06-15" << "mouse" << "Time Pending: 366 days" << "CSPA Age: 25";
    QTest::newRow("figures, Space")   << "2000-06-15" << "Space" << "Time Pending: 366 days" << "CSPA Age: 25";
    QTest::newRow("figures, Return")  << "2000-06-15" << "Return" << "Time Pending: 366 days" << "CSPA Age: 25";
    QTest::newRow("message, mouse")   << "2000-06-31" << "mouse" << "" << invalid;
    QTest::newRow("message, Space")   << "2000-06-31" << "Space" << "" << invalid;
    // clang-format on
}

// A screen reader speaks what takes the focus: the result line says the whole outcome.
void CalculatorWindowTest::outcomeTakesTheFocusAndIsSpokenWhole()
{
    QFETCH(QString, dob);
    QFETCH(QString, pressed_with);
    QFETCH(QString, time_pending);
    QFETCH(QString, result);

    ScreenReader reader;
    fill("2020-01-01", "2021-01-01", dob);
    entry("dob_entry")->setFocus();
    if (pressed_with == "mouse") {
        press("calculate_button");
    } else {
        widget<QPushButton>("calculate_button")->setFocus();
        type(pressed_with == "Space" ? Qt::Key_Space : Qt::Key_Return);
    }

    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window.get());
    QVERIFY(root);
    QAccessibleInterface* focused = root->focusChild();
    QVERIFY(focused);
    QCOMPARE(focused->object(), widget<QLabel>("result_label"));
    QVERIFY(focused->state().focused);
    const QString outcome = time_pending.isEmpty() ? result : time_pending + ' ' + result;
    QCOMPARE(reader.speakFocus(window.get()), outcome);
    QCOMPARE(line("time_pending_label"), time_pending);
    QCOMPARE(line("result_label"), result);
}

void CalculatorWindowTest::aScreenReaderHearsEachOutcomeWithoutAnEarlierFigure_data()
{
    QTest::addColumn<QStringList>("priority_dates");
    QTest::addColumn<QStringList>("dobs");
    QTest::addColumn<QStringList>("heard");

    const QString figures = "Time Pending: 366 days CSPA Age: 25";
    const QString other_figures = "Time Pending: 731 days CSPA Age: 24";
    const QString& invalid = invalid_message;
    // Approval on 2021-01-01 each time; "clear" presses Clear instead of Calculate.
    // clang-format off
    QTest::newRow("figures, then the message")
        << QStringList { "2020-01-01", "2020-01-01" } << QStringList { "2000-06-15", "2000-06-31" }
        << QStringList { figures, invalid };
    QTest::newRow("figures, then other figures")
        << QStringList { "2020-01-01", "2019-01-01" } << QStringList { "2000-06-15", "2000-06-15" }
        << QStringList { figures, other_figures };
    QTest::newRow("the message, then figures")
        << QStringList { "2020-01-01", "2020-01-01" } << QStringList { "2000-06-31", "2000-06-15" }
        << QStringList { invalid, figures };
    QTest::newRow("figures, the message, other figures")
        << QStringList { "2020-01-01", "2020-01-01", "2019-01-01" }
        << QStringList { "2000-06-15", "x", "2000-06-15" }
        << QStringList { figures, invalid, other_figures };
    QTest::newRow("figures, Clear, other figures")
        << QStringList { "2020-01-01", "clear", "2019-01-01" }
        << QStringList { "2000-06-15", "", "2000-06-15" }
        << QStringList { figures, "", other_figures };
    // clang-format on
}

// One screen reader hears one press after another in the same window, and must hear each outcome
// as it is now, not a figure an earlier press showed.
void CalculatorWindowTest::aScreenReaderHearsEachOutcomeWithoutAnEarlierFigure()
{
    QFETCH(QStringList, priority_dates);
    QFETCH(QStringList, dobs);
    QFETCH(QStringList, heard);

    ScreenReader reader;
    reader.listen();
    for (qsizetype i = 0; i < heard.size(); ++i) {
        if (priority_dates[i] == "clear") {
            press("clear_button");
            // The emptied result line says nothing, should a reader's review move there.
            QCOMPARE(
                reader.speak(QAccessible::queryAccessibleInterface(widget<QLabel>("result_label"))),
                heard[i]);
            continue;
        }
        fill(priority_dates[i], "2021-01-01", dobs[i]);
        entry("dob_entry")->setFocus(); // from where the dates were typed
        reader.heardAtFocus.clear();
        press("calculate_button");
        // Heard as the focus arrives, and again when asked.
        QCOMPARE(reader.heardAtFocus.isEmpty() ? QString() : reader.heardAtFocus.last(), heard[i]);
        QCOMPARE(reader.speakFocus(window.get()), heard[i]);
        QCOMPARE(reader.focus, widget<QLabel>("result_label"));
    }
}

// Tab from the first entry all the way round: an output line is a stop only while it shows text,
// and only then can it take the focus at all, as assistive technology is told.
void CalculatorWindowTest::onlyOutputLinesWithTextAreTabStops()
{
    const auto tab_stops = [this] {
        entry("priority_date_entry")->setFocus();
        QStringList stops { focusName() };
        for (int i = 0; i < 10; ++i) {
            type(Qt::Key_Tab);
            if (focusName() == stops.first())
                break;
            stops << focusName();
        }
        return stops;
    };
    const auto focusable = [this] {
        QStringList names;
        for (const char* name : { "time_pending_label", "result_label" })
            if (QAccessible::queryAccessibleInterface(widget<QLabel>(name))->state().focusable)
                names << name;
        return names;
    };
    const QStringList form { "priority_date_entry", "approval_date_entry", "dob_entry",
                             "calculate_button", "clear_button" };

    QCOMPARE(tab_stops(), form);
    QCOMPARE(focusable(), QStringList());
    fill("2020-01-01", "2021-01-01", "2000-06-15");
    press("calculate_button");
    QCOMPARE(tab_stops(), form + QStringList({ "time_pending_label", "result_label" }));
    QCOMPARE(focusable(), QStringList({ "time_pending_label", "result_label" }));
    entry("dob_entry")->setText("x");
    press("calculate_button");
    QCOMPARE(tab_stops(), form + QStringList("result_label"));
    QCOMPARE(focusable(), QStringList("result_label"));
    press("clear_button");
    QCOMPARE(tab_stops(), form);
    QCOMPARE(focusable(), QStringList());
}

void CalculatorWindowTest::copyTakesTheSelectionOrTheWholeOutcome_data()
{
    QTest::addColumn<QString>("dob");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("copied_with");
    QTest::addColumn<QString>("copied");

    const QString both = "Time Pending: 366 days\nCSPA Age: 25";
    // clang-format off
    QTest::newRow("nothing selected, Ctrl+C on the result")       << "2000-06-15" << "result_label" << "none" << "Ctrl+C" << both;
    QTest::newRow("nothing selected, Ctrl+Insert on time pending") << "2000-06-15" << "time_pending_label" << "none" << "Ctrl+Insert" << both;
    QTest::newRow("nothing selected, menu on time pending")       << "2000-06-15" << "time_pending_label" << "none" << "menu" << both;
    QTest::newRow("the message alone")                            << "2000-06-31" << "result_label" << "none" << "Ctrl+C" << invalid_message;
    QTest::newRow("clicked, Ctrl+C on time pending")              << "2000-06-15" << "time_pending_label" << "click" << "Ctrl+C" << both;
    QTest::newRow("dragged over a part, Ctrl+C")                  << "2000-06-15" << "time_pending_label" << "drag" << "Ctrl+C" << "Time Pending";
    QTest::newRow("dragged over a part, menu")                    << "2000-06-15" << "result_label" << "drag" << "menu" << "CSPA Age";
    QTest::newRow("Ctrl+A, then Ctrl+C")                          << "2000-06-15" << "result_label" << "Ctrl+A" << "Ctrl+C" << "CSPA Age: 25";
    // clang-format on
}

// Right after Calculate the result line has the focus: Copy there takes both lines at once.
void CalculatorWindowTest::copyTakesTheSelectionOrTheWholeOutcome()
{
    QFETCH(QString, dob);
    QFETCH(QString, name);
    QFETCH(QString, selection);
    QFETCH(QString, copied_with);
    QFETCH(QString, copied);

    fill("2020-01-01", "2021-01-01", dob);
    widget<QPushButton>("calculate_button")->setFocus();
    type(Qt::Key_Space);
    QCOMPARE(focusName(), QString("result_label"));
    QVERIFY(!widget<QLabel>("result_label")->hasSelectedText()); // Calculate selects nothing
    QCoreApplication::processEvents(); // the lines take their new widths
    QGuiApplication::clipboard()->setText("before");
    auto* output = widget<QLabel>(qPrintable(name));

    if (selection == "drag") {
        // From the first character to just past the text's end less its last word, through the
        // window, as the window system delivers a drag.
        const QString text = output->text();
        const int width = output->fontMetrics().horizontalAdvance(copied);
        const int x = (output->width() - output->fontMetrics().horizontalAdvance(text)) / 2;
        const QPoint start = output->mapTo(window.get(), QPoint(x, output->height() / 2));
        const QPoint end = start + QPoint(width, 0);
        QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, start);
        QTest::mouseMove(window->windowHandle(), end);
        QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, end);
        QCOMPARE(output->selectedText(), copied);
    } else if (selection == "click") {
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, centreOf(qPrintable(name)));
        QVERIFY(!output->hasSelectedText());
    } else if (selection == "Ctrl+A") {
        type(Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(output->selectedText(), output->text());
    }

    if (copied_with == "menu") {
        // Fires inside the menu's own event loop, once it is open.
        QTimer choose;
        choose.setSingleShot(true);
        connect(&choose, &QTimer::timeout, this, [] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            menu->actions().at(0)->trigger();
            menu->close();
        });
        choose.start(0);
        QContextMenuEvent request(QContextMenuEvent::Mouse, output->rect().center(),
                                  output->mapToGlobal(output->rect().center()));
        QApplication::sendEvent(output, &request);
    } else {
        // A click or a drag in a line gives it the focus, so that the keys copy from there.
        if (selection == "click" || selection == "drag")
            QCOMPARE(focusName(), name);
        else if (focusName() != name)
            output->setFocus();
        type(copied_with == "Ctrl+C" ? Qt::Key_C : Qt::Key_Insert, Qt::ControlModifier);
    }
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
}

// The menu of an output line, opened from the keyboard's Menu key: its texts and keys, Select
// All from the first character, and no menu left behind once closed.
void CalculatorWindowTest::theOutputMenuOffersCopyAndSelectAll()
{
    fill("2020-01-01", "2021-01-01", "2000-06-15");
    press("calculate_button");
    auto* output = widget<QLabel>("time_pending_label");
    output->setFocus();

    QPointer<QMenu> opened;
    QStringList texts;
    QList<QList<QKeySequence>> keys;
    bool copy_enabled = false;
    // Fires inside the menu's own event loop, once it is open.
    QTimer inspect;
    inspect.setSingleShot(true);
    connect(&inspect, &QTimer::timeout, this, [&] {
        opened = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (opened.isNull())
            return;
        for (const QAction* action : opened->actions()) {
            texts << action->text();
            keys << action->shortcuts();
        }
        copy_enabled = opened->actions().at(0)->isEnabled();
        opened->actions().at(1)->trigger();
        opened->close();
    });
    inspect.start(0);
    // As the window system sends it: to the window, which hands it to the focus.
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(), QPoint());
    QApplication::sendEvent(window->windowHandle(), &request);

    QCOMPARE(texts, QStringList({ "&Copy", "Select &All" }));
    QCOMPARE(keys,
             QList<QList<QKeySequence>>({ QKeySequence::keyBindings(QKeySequence::Copy),
                                          QKeySequence::keyBindings(QKeySequence::SelectAll) }));
    QVERIFY(copy_enabled);
    QCOMPARE(output->selectionStart(), 0);
    QCOMPARE(output->selectedText(), QString("Time Pending: 366 days"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(opened.isNull());
}

// Where a click on a button leaves the focus where it was (as on macOS), an output line can keep
// it after Clear empties it: Copy there offers nothing and leaves the clipboard alone.
void CalculatorWindowTest::copyIsDisabledOnAnEmptyLine()
{
    fill("2020-01-01", "2021-01-01", "2000-06-15");
    press("calculate_button");
    auto* output = widget<QLabel>("time_pending_label");
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, centreOf("time_pending_label"));
    QCOMPARE(focusName(), QString("time_pending_label"));
    widget<QPushButton>("clear_button")->setFocusPolicy(Qt::TabFocus);
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, centreOf("clear_button"));
    QCOMPARE(formTexts(), empty_form);
    QCOMPARE(focusName(), QString("time_pending_label"));

    QGuiApplication::clipboard()->setText("before");
    type(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("before"));

    QStringList offered;
    bool opened = false;
    QTimer::singleShot(0, this, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr)
            return;
        opened = true;
        for (const QAction* action : menu->actions())
            if (action->isEnabled())
                offered << action->text();
        menu->close();
    });
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(), QPoint());
    QApplication::sendEvent(output, &request);
    QVERIFY(opened);
    QVERIFY2(!offered.contains("&Copy"), qPrintable(offered.join(", ")));
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("before"));
}

void CalculatorWindowTest::aFocusedOutputLineIsFramedNotTinted_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("right_to_left");
    QTest::addColumn<QString>("pressed_with");
    QTest::addColumn<QString>("framed");

    const QString result = "result_label";
    const QString time_pending = "time_pending_label"; // reached with Shift+Tab from the result
    // clang-format off
    QTest::newRow("Fusion, mouse")                       << "Fusion" << false << false << "mouse" << result;
    QTest::newRow("Fusion, Space")                       << "Fusion" << false << false << "Space" << result;
    QTest::newRow("Fusion, dark, right to left, Return") << "Fusion" << true << true << "Return" << result;
    QTest::newRow("Fusion, dark, mouse")                 << "Fusion" << true << false << "mouse" << result;
    QTest::newRow("Windows, right to left, mouse")       << "Windows" << false << true << "mouse" << result;
    QTest::newRow("Windows, dark, Space")                << "Windows" << true << false << "Space" << result;
    QTest::newRow("Fusion, time pending")                << "Fusion" << false << false << "mouse" << time_pending;
    QTest::newRow("Windows, time pending")               << "Windows" << false << false << "Space" << time_pending;
    // clang-format on
}

// An output line after Calculate, focused and then not, as the window shows it: its text is
// drawn, the very same pixels either way (a tint over them would read as a selection), and a frame
// shows around it while it has the focus, on every side, without moving or resizing anything.
void CalculatorWindowTest::aFocusedOutputLineIsFramedNotTinted()
{
    QFETCH(QString, style);
    QFETCH(bool, dark);
    QFETCH(bool, right_to_left);
    QFETCH(QString, pressed_with);
    QFETCH(QString, framed);

    const QString saved_style = QApplication::style()->name();
    QVERIFY(QApplication::setStyle(style));
    const auto restore = qScopeGuard([saved_style] { QApplication::setStyle(saved_style); });
    if (dark) {
        QPalette palette = window->palette();
        palette.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
        palette.setColor(QPalette::WindowText, Qt::white);
        window->setPalette(palette);
    }
    if (right_to_left)
        window->setLayoutDirection(Qt::RightToLeft);

    fill("2020-01-01", "2021-01-01", "2000-06-15");
    entry("dob_entry")->setFocus();
    if (pressed_with == "mouse") {
        press("calculate_button");
    } else {
        widget<QPushButton>("calculate_button")->setFocus();
        type(pressed_with == "Space" ? Qt::Key_Space : Qt::Key_Return);
    }
    QCOMPARE(focusName(), QString("result_label"));
    if (framed != "result_label")
        type(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focusName(), framed);
    // Keys that would move a caret into view, were there one.
    type(Qt::Key_End);
    type(Qt::Key_Left);
    const auto shown = [this] {
        QCoreApplication::processEvents();
        const auto text = [](const QRect& box) {
            return QString("%1,%2 %3x%4")
                .arg(box.x())
                .arg(box.y())
                .arg(box.width())
                .arg(box.height());
        };
        QStringList boxes { text(window->geometry()),
                            text(QRect(QPoint(), window->layout()->sizeHint())) };
        for (const char* name : widget_order)
            boxes << QString(name) + " " + text(widget<QWidget>(name)->geometry());
        return std::pair(window->grab().toImage(), boxes);
    };
    const auto [focused, focused_layout] = shown();
    entry("dob_entry")->setFocus();
    const auto [unfocused, unfocused_layout] = shown();
    QCOMPARE(focused_layout, unfocused_layout);

    const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR", "1");
    QCOMPARE(focused.devicePixelRatio(), scale.toDouble());
    const qreal ratio = focused.devicePixelRatio();
    const QRect line_box = widget<QLabel>(qPrintable(framed))->geometry();
    const QRect pixels(line_box.topLeft() * ratio, line_box.size() * ratio);
    // The window's own background, from its bottom margin, where no widget is.
    const QRgb background = unfocused.pixel(1, unfocused.height() - 2);

    QRect text;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            if (unfocused.pixel(x, y) != background)
                text |= QRect(x, y, 1, 1);
    QVERIFY2(!text.isEmpty(), "no text drawn");
    QCOMPARE(focused.copy(text), unfocused.copy(text));

    // Changed by the focus near the line (the entry that took it changes too): a frame, seen on
    // every side of the text, and clear of it all round by the window's background, at least a
    // pixel of the window's scale in whole device pixels.
    const int margin = qRound(8 * ratio);
    const QRect near
        = pixels.adjusted(-margin, -margin, margin, margin).intersected(focused.rect());
    bool left = false;
    bool right = false;
    bool above = false;
    bool below = false;
    int gap = near.width();
    for (int y = near.top(); y <= near.bottom(); ++y)
        for (int x = near.left(); x <= near.right(); ++x) {
            if (focused.pixel(x, y) == unfocused.pixel(x, y))
                continue;
            left |= x < text.left();
            right |= x > text.right();
            above |= y < text.top();
            below |= y > text.bottom();
            const int across = std::max({ text.left() - x, x - text.right(), 0 });
            const int down = std::max({ text.top() - y, y - text.bottom(), 0 });
            gap = std::min(gap, std::max(across, down) - 1);
        }
    QVERIFY2(left && right && above && below, "no frame all around the text");
    const int clear = qCeil(ratio);
    QVERIFY2(gap >= clear,
             qPrintable(QString("%1 device pixels between the frame and the text, not %2")
                            .arg(gap)
                            .arg(clear)));
}

void CalculatorWindowTest::noEntryOrButtonIsFramed_data()
{
    QTest::addColumn<QString>("style");
    QTest::newRow("Fusion") << "Fusion";
    QTest::newRow("Windows") << "Windows";
}

// An entry or a button draws its own focus, inside its box: the window around it shows the same
// pixels whether it has the focus or nothing has, so that no frame is drawn around it.
void CalculatorWindowTest::noEntryOrButtonIsFramed()
{
    QFETCH(QString, style);

    const QString saved_style = QApplication::style()->name();
    QVERIFY(QApplication::setStyle(style));
    const auto restore = qScopeGuard([saved_style] { QApplication::setStyle(saved_style); });
    fill("2020-01-01", "2021-01-01", "2000-06-15");
    press("calculate_button");
    const auto shown = [this] {
        QCoreApplication::processEvents();
        return window->grab().toImage();
    };

    for (const char* name : { "priority_date_entry", "approval_date_entry", "dob_entry",
                              "calculate_button", "clear_button" }) {
        auto* focused = widget<QWidget>(name);
        focused->setFocus();
        QCOMPARE(focusName(), QString(name));
        const QImage with_focus = shown();
        focused->clearFocus();
        QCOMPARE(focusName(), QString());
        const QImage without = shown();

        const qreal ratio = with_focus.devicePixelRatio();
        const QRect box = focused->geometry();
        const QRect own(box.topLeft() * ratio, box.size() * ratio);
        int changed = 0;
        for (int y = 0; y < with_focus.height(); ++y)
            for (int x = 0; x < with_focus.width(); ++x)
                if (!own.contains(x, y) && with_focus.pixel(x, y) != without.pixel(x, y))
                    ++changed;
        QVERIFY2(changed == 0,
                 qPrintable(QString("%1: %2 pixels around it").arg(name).arg(changed)));
    }
}

// A selection in the line that has the focus is drawn as the focused selection, as in any text
// the keyboard works on; once Tab takes the focus away, it is gone, not left drawn as inactive.
void CalculatorWindowTest::aSelectionLooksSelectedWhileFocusedAndGoesWithTheFocus()
{
    const QRgb active = qRgb(255, 0, 0);
    const QRgb inactive = qRgb(0, 0, 255);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Active, QPalette::Highlight, active);
    palette.setColor(QPalette::Inactive, QPalette::Highlight, inactive);
    window->setPalette(palette);

    fill("2020-01-01", "2021-01-01", "2000-06-15");
    press("calculate_button");
    auto* result = widget<QLabel>("result_label");
    QCOMPARE(focusName(), QString("result_label"));
    type(Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(result->selectedText(), result->text());
    const auto pixels = [result](QRgb colour) {
        const QImage shown = result->grab().toImage();
        int count = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                count += shown.pixel(x, y) == colour ? 1 : 0;
        return count;
    };
    QVERIFY(pixels(active) > 0);
    QCOMPARE(pixels(inactive), 0);

    type(Qt::Key_Tab);
    QCOMPARE(focusName(), QString("priority_date_entry"));
    QVERIFY(!result->hasSelectedText());
    QCOMPARE(pixels(active), 0);
    QCOMPARE(pixels(inactive), 0);
}

void CalculatorWindowTest::lineBreaksArePastedOrDroppedAway_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("selection_start");
    QTest::addColumn<int>("selection_length");
    QTest::addColumn<QString>("arriving");
    QTest::addColumn<QString>("held");
    QTest::addColumn<int>("caret");

    // clang-format off
    QTest::newRow("pasted with CR LF")                 << "paste" << "" << 0 << 0 << "2019-03-14\r\n" << "2019-03-14" << 10;
    QTest::newRow("pasted with LF")                    << "paste" << "" << 0 << 0 << "2019-03-14\n" << "2019-03-14" << 10;
    QTest::newRow("pasted with a CR inside")           << "paste" << "" << 0 << 0 << "2019-03\r-14" << "2019-03-14" << 10;
    QTest::newRow("at the start, break at its end")    << "paste" << "-14" << 0 << 0 << "2019-03\n" << "2019-03-14" << 7;
    QTest::newRow("inside, break at its end")          << "paste" << "2019--14" << 5 << 0 << "-03\n" << "2019--03-14" << 9;
    QTest::newRow("inside, break in its middle")       << "paste" << "2019-14" << 5 << 0 << "03\n-" << "2019-03-14" << 8;
    QTest::newRow("at the end, break at its start")    << "paste" << "2019-03-" << 8 << 0 << "\r\n14" << "2019-03-14" << 10;
    QTest::newRow("break at its start, then the same") << "paste" << "2019-1" << 6 << 0 << "\n1" << "2019-11" << 7;
    QTest::newRow("over a selection")                  << "paste" << "2019-xx-14" << 5 << 2 << "\n03\n" << "2019-03-14" << 7;
    QTest::newRow("same text around")                  << "paste" << "2019-0-14" << 6 << 0 << "3\n-" << "2019-03--14" << 8;
    QTest::newRow("a trailing space stays")            << "paste" << "" << 0 << 0 << "2019-03-14 \n" << "2019-03-14 " << 11;
    QTest::newRow("line breaks alone")                 << "paste" << "2019-03-14" << 4 << 0 << "\r\n" << "2019-03-14" << 4;
    QTest::newRow("line breaks alone over a selection") << "paste" << "2019-03-14" << 5 << 2 << "\n" << "2019-03-14" << 7;
    QTest::newRow("dropped with CR LF")                << "drop" << "" << 0 << 0 << "2019-03-14\r\n" << "2019-03-14" << 10;
    // clang-format on
}

// What is pasted or dropped keeps every character but the line breaks, where it was put, with the
// caret after it; the entry's last textChanged is the text it holds; Calculate then judges the
// date as it stands, and Undo takes the whole paste back. Line breaks alone change nothing.
void CalculatorWindowTest::lineBreaksArePastedOrDroppedAway()
{
    QFETCH(QString, how);
    QFETCH(QString, before);
    QFETCH(int, selection_start);
    QFETCH(int, selection_length);
    QFETCH(QString, arriving);
    QFETCH(QString, held);
    QFETCH(int, caret);

    QLineEdit* priority
        = typedInto("priority_date_entry", before, selection_start, selection_length);
    QSignalSpy changes(priority, &QLineEdit::textChanged);
    // Whatever the entry does once an edit is done has been done: what it queued has run.
    const auto settle = [priority] {
        QCoreApplication::processEvents();
        return !priority->text().contains('\n') && !priority->text().contains('\r');
    };
    const auto last_change = [&changes] {
        return changes.isEmpty() ? QString("(none)") : changes.last().at(0).toString();
    };

    if (how == "paste") {
        QGuiApplication::clipboard()->setText(arriving);
        type(Qt::Key_V, Qt::ControlModifier);
    } else {
        QMimeData data;
        data.setText(arriving);
        const QPointF at = priority->rect().center();
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(priority, &enter);
        QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(priority, &move);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(priority, &drop);
    }
    QVERIFY(!changes.isEmpty()); // the edit itself was made
    QVERIFY(settle());
    QCOMPARE(priority->text(), held);
    QCOMPARE(last_change(), held);
    QCOMPARE(priority->cursorPosition(), caret);

    if (held == before) {
        // Nothing to take back; Redo brings no line break back either.
        type(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(settle());
        QCOMPARE(priority->text(), before);
        QCOMPARE(last_change(), before);
        return;
    }

    press("calculate_button");
    if (held == "2019-03-14") {
        QCOMPARE(line("time_pending_label"), QString("Time Pending: 659 days"));
        QCOMPARE(line("result_label"), QString("CSPA Age: 25"));
    } else {
        QCOMPARE(line("result_label"), invalid_message);
    }

    priority->setFocus();
    type(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(settle());
    QCOMPARE(priority->text(), before);
    QCOMPARE(last_change(), before);
    type(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(settle());
    QCOMPARE(priority->text(), held);
    QCOMPARE(last_change(), held);
}

void CalculatorWindowTest::lineBreaksAreGoneBeforeTheNextEdit_data()
{
    QTest::addColumn<QString>("into");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("selection_start");
    QTest::addColumn<int>("selection_length");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QStringList>("then");
    QTest::addColumn<QString>("held");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QStringList>("undone");

    const QString priority = "priority_date_entry";
    // What follows the paste: a character typed, a key by its name, another paste, a click at the
    // entry's start, an input method's commit of "x", a drag over the entry's start, the drop of
    // an "x" dragged over the entry's end before the paste, a drag that hovers over the entry's
    // end before the paste and moves to its start and away after it, a middle-button click at the
    // start (which pastes the selection, "x", where there is one), a middle button pressed at the
    // end before the paste and let go after it, Calculate or Clear. "V let go": the paste's key is
    // held until then. "by the menu": the paste is chosen from the entry's menu, not with Ctrl+V.
    // clang-format off
    QTest::newRow("a key")
        << priority << "2019-03-" << 8 << 0 << "14\n" << QStringList { "x" }
        << "2019-03-14x" << 11 << QStringList { "2019-03-14", "2019-03-" };
    QTest::newRow("Home and a key")
        << priority << "2019-03-" << 8 << 0 << "14\n" << QStringList { "Home", "x" }
        << "x2019-03-14" << 1 << QStringList { "2019-03-14", "2019-03-" };
    QTest::newRow("Backspace")
        << priority << "2019-03-" << 8 << 0 << "14\r\n" << QStringList { "Backspace" }
        << "2019-03-1" << 9 << QStringList { "2019-03-14", "2019-03-" };
    QTest::newRow("Backspace before the paste's key is let go")
        << priority << "2020-01-" << 8 << 0 << "011\r\n"
        << QStringList { "Backspace", "V let go", "Calculate" }
        << "2020-01-01" << 10 << QStringList { "2020-01-011", "2020-01-" };
    QTest::newRow("a key after the menu's Paste")
        << priority << "2019-03-" << 8 << 0 << "14\n" << QStringList { "by the menu", "x" }
        << "2019-03-14x" << 11 << QStringList { "2019-03-14", "2019-03-" };
    QTest::newRow("Undo")
        << priority << "2019-03-" << 8 << 0 << "14\n" << QStringList { "Undo" }
        << "2019-03-" << 8 << QStringList {};
    QTest::newRow("line breaks alone, then a key")
        << priority << "2019-03-14" << 4 << 0 << "\r\n" << QStringList { "x" }
        << "2019x-03-14" << 5 << QStringList { "2019-03-14" };
    QTest::newRow("over a selection, then Left and a key")
        << priority << "2019-xx-14" << 5 << 2 << "\n03\n" << QStringList { "Left", "x" }
        << "2019-0x3-14" << 7 << QStringList { "2019-03-14", "2019-xx-14" };
    QTest::newRow("another paste")
        << priority << "2019-" << 5 << 0 << "03\n" << QStringList { "paste -14\r\n" }
        << "2019-03-14" << 10 << QStringList { "2019-03", "2019-" };
    QTest::newRow("a click")
        << priority << "2019-03-" << 8 << 0 << "14\n" << QStringList { "click" }
        << "2019-03-14" << 0 << QStringList { "2019-03-" };
    QTest::newRow("an input method's commit")
        << priority << "2019-03-" << 8 << 0 << "14\n" << QStringList { "input method" }
        << "2019-03-14x" << 11 << QStringList { "2019-03-14", "2019-03-" };
    QTest::newRow("a drag")
        << priority << "2019-03-" << 8 << 0 << "14\n" << QStringList { "drag" }
        << "2019-03-14" << 0 << QStringList { "2019-03-" };
    QTest::newRow("a drag hovering over the paste")
        << priority << "2019-03-" << 8 << 0 << "14\n" << QStringList { "drag hovering" }
        << "2019-03-14" << 0 << QStringList { "2019-03-" };
    QTest::newRow("a drop")
        << priority << "2019-03-" << 8 << 0 << "14\n" << QStringList { "drop" }
        << "2019-03-14x" << 11 << QStringList { "2019-03-14", "2019-03-" };
    QTest::newRow("a middle-button paste")
        << priority << "2019-03-" << 8 << 0 << "14\n" << QStringList { "middle click" }
        << "x2019-03-14" << 1 << QStringList { "2019-03-14", "2019-03-" };
    QTest::newRow("the middle button held over the paste")
        << priority << "2019-03-" << 8 << 0 << "14\n" << QStringList { "middle held" }
        << "2019-03-14x" << 11 << QStringList { "2019-03-14", "2019-03-" };
    QTest::newRow("Calculate, priority date")
        << priority << "2020-01-" << 8 << 0 << "01\n" << QStringList { "Calculate" }
        << "2020-01-01" << 10 << QStringList { "2020-01-" };
    QTest::newRow("Calculate, approval date")
        << "approval_date_entry" << "2021-01-" << 8 << 0 << "01\n" << QStringList { "Calculate" }
        << "2021-01-01" << 10 << QStringList { "2021-01-" };
    QTest::newRow("Calculate, date of birth")
        << "dob_entry" << "2000-06-" << 8 << 0 << "15\r\n" << QStringList { "Calculate" }
        << "2000-06-15" << 10 << QStringList { "2000-06-" };
    QTest::newRow("Clear")
        << "dob_entry" << "2000-06-" << 8 << 0 << "15\n" << QStringList { "Clear" }
        << "" << 0 << QStringList { "2000-06-15", "2000-06-" };
    // clang-format on
}

// A paste followed by more input before the event loop turns, as from a fast typist, a remote
// session or a key held down: the entry ends with no line break, the caret where the input left
// it, Calculate judges the date as it shows, Clear empties the form, and each Undo takes back one
// edit, the paste whole.
void CalculatorWindowTest::lineBreaksAreGoneBeforeTheNextEdit()
{
    QFETCH(QString, into);
    QFETCH(QString, before);
    QFETCH(int, selection_start);
    QFETCH(int, selection_length);
    QFETCH(QString, pasted);
    QFETCH(QStringList, then);
    QFETCH(QString, held);
    QFETCH(int, caret);
    QFETCH(QStringList, undone);

    const bool middle = then.first().startsWith("middle");
    if (middle && !QGuiApplication::clipboard()->supportsSelection())
        QSKIP("no selection to paste on this platform (the X11 run has one)");
    QLineEdit* typed = typedInto(qPrintable(into), before, selection_start, selection_length);
    QSignalSpy changes(typed, &QLineEdit::textChanged);
    const QPoint start(1, typed->height() / 2);
    const QPoint end(typed->width() - 2, typed->height() / 2);
    QMimeData x;
    x.setText("x");
    if (middle)
        QGuiApplication::clipboard()->setText("x", QClipboard::Selection);

    // All in one batch: sent straight to the entry, as QTest does not then turn the event loop
    // after each key or click as it does for those sent to the window.
    if (then.first() == "middle held")
        QTest::mousePress(typed, Qt::MiddleButton, {}, end);
    if (then.first() == "drop" || then.first() == "drag hovering") {
        QDragEnterEvent enter(end, Qt::CopyAction, &x, Qt::LeftButton, {});
        QApplication::sendEvent(typed, &enter);
        QDragMoveEvent move(end, Qt::CopyAction, &x, Qt::LeftButton, {});
        QApplication::sendEvent(typed, &move);
    }
    QGuiApplication::clipboard()->setText(pasted);
    if (then.first() == "by the menu") {
        // The menu stays open, its own window, until Paste is chosen in it.
        QContextMenuEvent request(QContextMenuEvent::Mouse, end, typed->mapToGlobal(end));
        QApplication::sendEvent(typed, &request);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr)
            QFAIL("the entry opened no menu");
        // Named by its text: Qt 6.4 gives the menu's actions no object names.
        QAction* paste = nullptr;
        for (QAction* action : menu->actions())
            if (action->text().section('\t', 0, 0) == "&Paste")
                paste = action;
        if (paste == nullptr)
            QFAIL("the entry's menu has no Paste");
        paste->trigger();
        menu->close();
    } else if (then.contains("V let go")) {
        QTest::keyPress(typed, Qt::Key_V, Qt::ControlModifier);
    } else {
        QTest::keyClick(typed, Qt::Key_V, Qt::ControlModifier);
    }
    for (const QString& input : then) {
        if (input == "by the menu")
            continue;
        if (input == "V let go") {
            QTest::keyRelease(typed, Qt::Key_V, Qt::ControlModifier);
        } else if (input == "Home") {
            QTest::keyClick(typed, Qt::Key_Home);
        } else if (input == "Left") {
            QTest::keyClick(typed, Qt::Key_Left);
        } else if (input == "Backspace") {
            QTest::keyClick(typed, Qt::Key_Backspace);
        } else if (input == "Undo") {
            QTest::keyClick(typed, Qt::Key_Z, Qt::ControlModifier);
        } else if (input.startsWith("paste ")) {
            QGuiApplication::clipboard()->setText(input.mid(6));
            QTest::keyClick(typed, Qt::Key_V, Qt::ControlModifier);
        } else if (input == "click") {
            QTest::mouseClick(typed, Qt::LeftButton, {}, start);
        } else if (input == "middle click") {
            QTest::mouseClick(typed, Qt::MiddleButton, {}, start);
        } else if (input == "middle held") {
            QTest::mouseRelease(typed, Qt::MiddleButton, {}, end);
        } else if (input == "input method") {
            QInputMethodEvent commit;
            commit.setCommitString("x");
            QApplication::sendEvent(typed, &commit);
        } else if (input == "drag") {
            QDragEnterEvent enter(start, Qt::CopyAction, &x, Qt::LeftButton, {});
            QApplication::sendEvent(typed, &enter);
            QDragMoveEvent move(start, Qt::CopyAction, &x, Qt::LeftButton, {});
            QApplication::sendEvent(typed, &move);
            QDragLeaveEvent leave;
            QApplication::sendEvent(typed, &leave);
        } else if (input == "drag hovering") {
            QDragMoveEvent move(start, Qt::CopyAction, &x, Qt::LeftButton, {});
            QApplication::sendEvent(typed, &move);
            QDragLeaveEvent leave;
            QApplication::sendEvent(typed, &leave);
        } else if (input == "drop") {
            QDropEvent drop(end, Qt::CopyAction, &x, Qt::LeftButton, {});
            QApplication::sendEvent(typed, &drop);
        } else if (input == "Calculate") {
            press("calculate_button");
        } else if (input == "Clear") {
            press("clear_button");
        } else {
            QCOMPARE(input.size(), 1);
            QTest::keyClick(typed, input.at(0).toLatin1());
        }
    }
    if (then.contains("Calculate")) {
        QCOMPARE(line("time_pending_label"), QString("Time Pending: 366 days"));
        QCOMPARE(line("result_label"), QString("CSPA Age: 25"));
    }

    // Whatever the entry has left for the event loop to do is done.
    const auto settle = [] {
        for (int round = 0; round < 3; ++round)
            QCoreApplication::processEvents();
    };
    settle();
    if (then.contains("Clear"))
        QCOMPARE(formTexts(), empty_form);
    QCOMPARE(typed->text(), held);
    QCOMPARE(changes.isEmpty() ? QString("(none)") : changes.last().at(0).toString(), held);
    QCOMPARE(typed->cursorPosition(), caret);

    QStringList undoing;
    typed->setFocus();
    for (int step = 0; step < 4 && typed->text() != before; ++step) {
        type(Qt::Key_Z, Qt::ControlModifier);
        settle();
        undoing << typed->text();
    }
    QCOMPARE(undoing, undone);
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

void CalculatorWindowTest::todayIsTheSameCalendarDay_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<year_month_day>("expected");

    // clang-format off
    QTest::newRow("a year's last day")         << QDate(2026, 12, 31) << 2026y / December / 31;
    QTest::newRow("a year's first day")        << QDate(2027, 1, 1) << 2027y / January / 1;
    QTest::newRow("the last of a 31-day month") << QDate(2026, 1, 31) << 2026y / January / 31;
    QTest::newRow("the last of a 30-day month") << QDate(2026, 11, 30) << 2026y / November / 30;
    QTest::newRow("the first of a month")      << QDate(2026, 12, 1) << 2026y / December / 1;
    QTest::newRow("28 February, common year")  << QDate(2026, 2, 28) << 2026y / February / 28;
    QTest::newRow("1 March, common year")      << QDate(2026, 3, 1) << 2026y / March / 1;
    QTest::newRow("29 February")               << QDate(2024, 2, 29) << 2024y / February / 29;
    QTest::newRow("29 February, 2000")         << QDate(2000, 2, 29) << 2000y / February / 29;
    QTest::newRow("28 February, 2100")         << QDate(2100, 2, 28) << 2100y / February / 28;
    QTest::newRow("1 March, 2100")             << QDate(2100, 3, 1) << 2100y / March / 1;
    QTest::newRow("before 1970")               << QDate(1969, 12, 31) << 1969y / December / 31;
    QTest::newRow("the first day of year 1")   << QDate(1, 1, 1) << 1y / January / 1;
    QTest::newRow("the day before, year 0")    << QDate(-1, 12, 31) << 0y / December / 31;
    QTest::newRow("after 9999")                << QDate(10000, 1, 1) << 10000y / January / 1;
    // clang-format on
}

// What the program reads from Qt's clock is turned into the same calendar day.
void CalculatorWindowTest::todayIsTheSameCalendarDay()
{
    QFETCH(QDate, date);
    QFETCH(year_month_day, expected);

    const year_month_day converted = datewell::calendar_date(date);
    const auto text = [](year_month_day day) {
        return QString("%1-%2-%3%4")
            .arg(int(day.year()))
            .arg(unsigned(day.month()))
            .arg(unsigned(day.day()))
            .arg(day.ok() ? "" : " (no such day)");
    };
    QCOMPARE(text(converted), text(expected));
}

void CalculatorWindowTest::entriesAreAnnouncedByTheirCaptions()
{
    const std::array captions = { "priority_date_label", "approval_date_label", "dob_label" };
    for (int i = 0; i < 3; ++i) {
        QAccessibleInterface* field = QAccessible::queryAccessibleInterface(entry(entry_names[i]));
        QVERIFY(field);
        QCOMPARE(field->text(QAccessible::Name), line(captions[i]));
    }

    fill("2020-01-01", "2021-01-01", "2000-06-15");
    press("calculate_button");
    // The result line is named by the whole outcome, so it says both lines on its own.
    const auto name = [this](const char* output) {
        return QAccessible::queryAccessibleInterface(widget<QLabel>(output))
            ->text(QAccessible::Name);
    };
    QCOMPARE(name("time_pending_label"), line("time_pending_label"));
    QCOMPARE(name("result_label"), line("time_pending_label") + ' ' + line("result_label"));
}

void CalculatorWindowTest::hostilePastesGiveTheMessageAndLeaveTheWindowWorking_data()
{
    QTest::addColumn<QString>("pasted");

    const QString date = "2024-01-05";
    QTest::newRow("a million characters") << date.repeated(100'000);
    QTest::newRow("a million digits") << QString(1'000'000, '1');
    QTest::newRow("NUL inside") << QString("2024-01") + QChar(0) + "-05";
    QTest::newRow("NUL after") << date + QChar(0);
    QTest::newRow("NUL for the space") << QString("2024-01-") + QChar(0) + "5";
    // Not UTF-16 at all: a date with the stray half of a pair must not pass for the date alone.
    // Only where Qt drops the half on the way to UTF-8 (6.11 does; 6.4 writes a '?') do these
    // rows see whether the window checks for it.
    const QChar high(0xD800);
    const QChar low(0xDC00);
    QTest::newRow("lone high surrogate before") << high + date;
    QTest::newRow("lone high surrogate inside") << QString("2024-01") + high + "-05";
    QTest::newRow("lone high surrogate") << date + high;
    QTest::newRow("lone low surrogate before") << low + date;
    QTest::newRow("lone low surrogate inside") << QString("2024-") + low + "01-05";
    QTest::newRow("lone low surrogate after") << date + low;
    QTest::newRow("lone low surrogate for a digit") << QString("2024-01-0") + QChar(0xDC05);
    QTest::newRow("a pair the wrong way round after") << date + low + high;
    QTest::newRow("right-to-left mark before") << QChar(0x200F) + date;
    QTest::newRow("right-to-left override inside") << QString("2024-") + QChar(0x202E) + "01-05";
    QTest::newRow("emoji") << date + QString::fromUtf8("\U0001F4C5");
    QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("\u0662\u0660\u0662\u0664-01-05");
    QTest::newRow("Devanagari digits") << QString::fromUtf8("2024-\u0966\u0967-05");
    QTest::newRow("full-width digits") << QString::fromUtf8("\uFF12\uFF10\uFF12\uFF14-01-05");
    QTest::newRow("full-width hyphen") << QString::fromUtf8("2024\uFF0D01-05");
    QTest::newRow("no-break space for the space") << QString::fromUtf8("2024-01-\u00A05");
}

// Whatever an entry holds after the paste (a line edit caps its length and may drop or keep
// control characters) is judged like typed text: the message, the texts untouched, and the next
// valid calculation works.
void CalculatorWindowTest::hostilePastesGiveTheMessageAndLeaveTheWindowWorking()
{
    QFETCH(QString, pasted);

    const std::array<QString, 3> valid = { "2020-01-01", "2021-01-01", "2000-06-15" };
    const auto entry_texts = [this] {
        QStringList texts;
        for (const char* name : entry_names)
            texts << entry(name)->text();
        return texts;
    };

    for (int i = 0; i < 3; ++i) {
        const char* name = entry_names[i];
        fill(valid[0], valid[1], valid[2]);
        entry(name)->clear();
        paste(name, pasted);

        const QString held = entry(name)->text();
        QVERIFY2(!held.isEmpty(), name);
        QVERIFY2(held.size() <= entry(name)->maxLength(), name);
        const QStringList before = entry_texts();

        press("calculate_button");
        QCOMPARE(line("time_pending_label"), QString());
        QCOMPARE(line("result_label"), invalid_message);
        QVERIFY2(entry_texts() == before, name);

        entry(name)->clear();
        paste(name, valid[i]);
        press("calculate_button");
        QCOMPARE(line("time_pending_label"), QString("Time Pending: 366 days"));
        QCOMPARE(line("result_label"), QString("CSPA Age: 25"));
    }
    verifyLayout();
}

// Nothing piles up either: no child object of the window, and no widget anywhere, is left over from
// a press.
void CalculatorWindowTest::tenThousandAlternatingPressesKeepTheFormRight()
{
    qsizetype children = -1;
    qsizetype widgets = -1;
    for (int round = 0; round < 5'000; ++round) {
        // Every third round has a bad birth date.
        const bool valid = round % 3 != 0;
        fill("2020-01-01", "2021-01-01", valid ? "2000-06-15" : "2000-06-31");
        press("calculate_button");
        if (valid) {
            QCOMPARE(line("time_pending_label"), QString("Time Pending: 366 days"));
            QCOMPARE(line("result_label"), QString("CSPA Age: 25"));
        } else {
            QCOMPARE(line("time_pending_label"), QString());
            QCOMPARE(line("result_label"), invalid_message);
        }
        QCOMPARE(entry("dob_entry")->text(), QString(valid ? "2000-06-15" : "2000-06-31"));

        press("clear_button");
        QCOMPARE(formTexts(), empty_form);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Counted once a valid and an invalid round have run: a label makes its text control on
        // its first selectable text.
        if (round == 1) {
            children = window->findChildren<QObject*>().size();
            widgets = QApplication::allWidgets().size();
        }
    }
    QCOMPARE(window->findChildren<QObject*>().size(), children);
    QCOMPARE(QApplication::allWidgets().size(), widgets);
    verifyLayout();
}

// As the program runs it: the window is the last one open, closing it ends the event loop with
// status 0, and destroying it leaves no widget at all behind (one made without a parent would
// stay; the sanitizer build checks the rest of the memory).
void CalculatorWindowTest::closingTheWindowEndsTheLoopAndFreesEveryWidget()
{
    fill("2020-01-01", "2021-01-01", "2000-06-15");
    press("calculate_button");
    QList<QPointer<QWidget>> widgets;
    for (const char* name : widget_order)
        widgets.append(widget<QWidget>(name));

    // Closed from inside the loop, by a timer that times out once each time round the loop. What
    // the close sets off is posted, and has run once the loop has gone round twice more: had the
    // close not ended the loop by then, the timer stops it with status 1.
    QTimer round;
    int rounds = 0;
    connect(&round, &QTimer::timeout, this, [this, &rounds] {
        if (rounds == 0)
            window->close();
        else if (rounds == 2)
            QCoreApplication::exit(1);
        ++rounds;
    });
    round.start(0);
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!window->isVisible());

    window.reset();
    for (const QPointer<QWidget>& w : widgets)
        QVERIFY(w.isNull());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(QApplication::allWidgets().size(), 0);
}

QTEST_MAIN(CalculatorWindowTest)
#include "calculator_window_test.moc"
