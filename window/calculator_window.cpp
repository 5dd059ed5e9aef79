// SPDX-FileCopyrightText: 2026 The Datewell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator_window.h"

#include "cspa_age.h"

#include <QAction>
#include <QClipboard>
#include <QDate>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyleOption>
#include <QVBoxLayout>

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

namespace datewell {

// Text that arrives with a line break, pasted from a spreadsheet cell or dropped, would look like
// a good date yet fail: the break is invisible in one line. Once the edit is complete, the paste or
// drop is taken back and made again without its line breaks, as one step that Undo takes back.
// Nothing else is changed; what brings nothing but line breaks is simply taken back.
class DateEntry : public QLineEdit {
    Q_OBJECT

public:
    explicit DateEntry(QWidget* parent)
        : QLineEdit(parent)
    {
        connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
            if (text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')))
                edited = text;
        });
        // Not from inside textEdited: the edit emits its own textChanged afterwards, which would
        // carry the line breaks back to whoever listens.
        connect(this, &QLineEdit::textEdited, this, &DateEntry::finish_edit, Qt::QueuedConnection);
    }

    // Done when the event loop next turns, or sooner: before the entry takes more input (input
    // that comes in a batch with the paste, from a fast typist, a remote session or a held key,
    // would otherwise land around the line breaks), and before the window reads or empties it.
    void finish_edit()
    {
        if (!edited.isNull())
            drop_line_breaks(std::exchange(edited, QString()));
    }

protected:
    // Each event that can edit the text or move the caret. Not ShortcutOverride, which a KeyPress
    // follows unless a shortcut takes the key; not a double-click, sent right after its press;
    // not DragEnter, which a DragMove follows; not a context menu, which turns the event loop
    // before anything in it is chosen. A release is, for a paste can come while the button is
    // held, and the middle button's release pastes the selection.
    bool event(QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::InputMethod:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::DragMove:
        case QEvent::Drop:
            finish_edit();
            break;
        default:
            break;
        }
        return QLineEdit::event(event);
    }

private:
    // Precondition: the text is still edited_text; whatever else changes it comes after a
    // finish_edit, from the events above or from the window, which finishes before it reads or
    // empties the entry.
    void drop_line_breaks(const QString& edited_text)
    {
        undo();
        const QString before = text();
        // The edit replaced before[start, before.size() - end) with
        // edited_text[start, edited_text.size() - end).
        qsizetype start = 0;
        while (start < before.size() && start < edited_text.size()
               && before[start] == edited_text[start])
            ++start;
        qsizetype end = 0;
        while (end < before.size() - start && end < edited_text.size() - start
               && before[before.size() - 1 - end] == edited_text[edited_text.size() - 1 - end])
            ++end;
        const QString arrived = edited_text.mid(start, edited_text.size() - end - start);
        QString inserted = arrived;
        inserted.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
        if (inserted.isEmpty() && !arrived.isEmpty())
            return;
        setSelection(int(start), int(before.size() - end - start));
        insert(inserted);
        // A step of its own, as a paste is, so that what is typed next is taken back on its own:
        // moving the caret ends the step, and it goes back where the paste left it.
        const int caret = cursorPosition();
        setCursorPosition(caret - 1);
        setCursorPosition(caret);
    }

    // What an edit that brought line breaks left; null once they are dealt with.
    QString edited;
};

namespace {

QLabel* make_label(const QString& name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The entry's text as the core reads it, or an empty text, which is no date, when it cannot be
// carried over whole: text that is not UTF-16 (half of a surrogate pair alone) has no UTF-8 form,
// and what Qt makes of it differs between versions (a '?' in its place, or nothing at all, which
// would leave a date).
std::string whole_text(const QLineEdit* entry)
{
    const QString text = entry->text();
    return text.isValidUtf16() ? text.toStdString() : std::string();
}

// The caption becomes the entry's buddy, so assistive technology announces the entry by it.
DateEntry* make_entry(const QString& name, QLabel* caption, QWidget* parent)
{
    auto* entry = new DateEntry(parent);
    entry->setObjectName(name);
    caption->setBuddy(entry);
    return entry;
}

// Empty, an output line is no stop on the Tab chain and offers nothing to copy; holding text, it
// is a stop, so the keyboard can reach it to copy it.
void set_text_and_tab_stop(QLabel* line, const QString& text)
{
    line->setText(text);
    line->setFocusPolicy(text.isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
    for (QAction* action : line->actions())
        action->setEnabled(!text.isEmpty());
}

// Copy and Select All, by their platform keys while the line has the focus, or from its menu.
QLabel* make_output_line(const QString& name, QWidget* parent,
                         const std::function<QString(QLabel*)>& text_to_copy)
{
    auto* line = new QLabel(parent);
    line->setObjectName(name);
    line->setTextFormat(Qt::PlainText);
    line->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* copy = new QAction(CalculatorWindow::tr("&Copy"), line);
    copy->setShortcuts(QKeySequence::Copy);
    QObject::connect(copy, &QAction::triggered, line, [line, text_to_copy] {
        QGuiApplication::clipboard()->setText(text_to_copy(line));
    });
    auto* select_all = new QAction(CalculatorWindow::tr("Select &All"), line);
    select_all->setShortcuts(QKeySequence::SelectAll);
    QObject::connect(select_all, &QAction::triggered, line,
                     [line] { line->setSelection(0, int(line->text().size())); });
    for (QAction* action : { copy, select_all }) {
        action->setShortcutContext(Qt::WidgetShortcut);
        line->addAction(action);
    }
    line->setContextMenuPolicy(Qt::ActionsContextMenu);
    set_text_and_tab_stop(line, QString());
    return line;
}

// Auto-default: Return and Enter press the button while it has the focus, as Space does. (In a
// plain window, unlike a dialog, Return in an entry still presses nothing.)
QPushButton* make_button(const QString& name, const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(true);
    return button;
}

// The PNG renditions, built in as resources, each read as PNG with detection off: with it on, Qt
// loads every installed image-format plugin to ask whether it reads PNG, even when told the format.
QIcon application_icon()
{
    QIcon icon;
    for (const int size : { DATEWELL_ICON_SIZES }) {
        QImageReader reader(QString(":/icons/" DATEWELL_APP_ID "-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

} // namespace

std::chrono::year_month_day calendar_date(QDate date)
{
    // Counted in days, as both count them: QDate has no year 0 and std::chrono has, so the years
    // before 1 are numbered differently.
    return std::chrono::sys_days { std::chrono::days { QDate(1970, 1, 1).daysTo(date) } };
}

CalculatorWindow::CalculatorWindow(TodayFunction today, QWidget* parent)
    : QWidget(parent)
    , today(std::move(today))
    , priority_date_label(
          make_label("priority_date_label", tr("Priority Date (YYYY-MM-DD):"), this))
    , priority_date_entry(make_entry("priority_date_entry", priority_date_label, this))
    , approval_date_label(
          make_label("approval_date_label", tr("Approval Date (YYYY-MM-DD):"), this))
    , approval_date_entry(make_entry("approval_date_entry", approval_date_label, this))
    , dob_label(make_label("dob_label", tr("Date of Birth (YYYY-MM-DD):"), this))
    , dob_entry(make_entry("dob_entry", dob_label, this))
    , calculate_button(make_button("calculate_button", tr("Calculate"), this))
    , clear_button(make_button("clear_button", tr("Clear"), this))
    , time_pending_label(make_output_line("time_pending_label", this,
                                          [this](QLabel* line) { return text_to_copy(line); }))
    , result_label(make_output_line("result_label", this,
                                    [this](QLabel* line) { return text_to_copy(line); }))
{
    // Stacked from the top at natural size and centred; spare height goes below the last line.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 10, 0, 10);
    layout->setSpacing(0);
    for (QWidget* widget : std::initializer_list<QWidget*> {
             priority_date_label, priority_date_entry, approval_date_label, approval_date_entry,
             dob_label, dob_entry, calculate_button, clear_button })
        layout->addWidget(widget, 0, Qt::AlignHCenter);
    layout->addSpacing(5);
    layout->addWidget(time_pending_label, 0, Qt::AlignHCenter);
    layout->addSpacing(5);
    layout->addWidget(result_label, 0, Qt::AlignHCenter);
    layout->addStretch(1);

    // The focus frame (paintEvent) goes with the focus and follows the lines.
    time_pending_label->installEventFilter(this);
    result_label->installEventFilter(this);

    connect(calculate_button, &QPushButton::clicked, this, &CalculatorWindow::calculate_cspa_age);
    connect(clear_button, &QPushButton::clicked, this, &CalculatorWindow::clear_fields);

    setWindowTitle(tr("Datewell"));
    setWindowIcon(application_icon());
    resize(350, 200);
}

bool CalculatorWindow::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        update();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        if (static_cast<QWidget*>(watched)->hasFocus())
            update();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// The style's focus frame around the output line that has the focus: selectable with the mouse
// only, a line shows no caret, and some styles' focus rectangle (Fusion's) would tint its text as
// if selected. Drawn by the window around the line, the frame takes no room and moves nothing.
// It is laid out in device pixels, clear of every one the line may paint on by at least a pixel of
// the window's scale: at a fractional scale, a frame laid out in the window's pixels is rounded
// onto the text, which reaches the edges of its line.
void CalculatorWindow::paintEvent(QPaintEvent* /*event*/)
{
    QLabel* line = time_pending_label->hasFocus() ? time_pending_label
        : result_label->hasFocus()                ? result_label
                                                  : nullptr;
    if (line == nullptr)
        return;
    const qreal ratio = devicePixelRatioF();
    const QRectF box(QPointF(line->pos()) * ratio, QSizeF(line->size()) * ratio);
    const QRect pixels(QPoint(qFloor(box.left()), qFloor(box.top())),
                       QPoint(qCeil(box.right()) - 1, qCeil(box.bottom()) - 1));
    const int gap = qCeil(ratio);
    const int width = qMax(1, qFloor(2 * ratio));
    const QRect inside = pixels.adjusted(-gap, -gap, gap, gap);
    const QRect outside = inside.adjusted(-width, -width, width, width);

    QPainter painter(this);
    painter.scale(1 / ratio, 1 / ratio); // in device pixels from here on
    painter.setClipRegion(QRegion(outside).subtracted(inside));
    QStyleOption option;
    option.initFrom(this);
    option.rect = outside;
    style()->drawControl(QStyle::CE_FocusFrame, &option, &painter, this);
}

void CalculatorWindow::calculate_cspa_age()
{
    finish_edits();
    const auto figures
        = cspa_figures(whole_text(priority_date_entry), whole_text(approval_date_entry),
                       whole_text(dob_entry), today());
    if (figures)
        show_outcome(tr("Time Pending: %1 days").arg(figures->time_pending.count()),
                     tr("CSPA Age: %1").arg(figures->cspa_age));
    else
        show_outcome(QString(), tr("Invalid input. Please check date formats."));
    // Only after the texts are in place, so that the outcome is what gets announced.
    result_label->setFocus(Qt::OtherFocusReason);
}

void CalculatorWindow::finish_edits()
{
    for (DateEntry* entry : { priority_date_entry, approval_date_entry, dob_entry })
        entry->finish_edit();
}

// Both output lines, each a tab stop only while it holds text, and the result line named by the
// whole outcome. Calculate gives the result line the focus, and a screen reader speaks the focused
// line's name: named by the whole outcome, it says the figures or the message without moving
// there. Not by making the time pending line its label: Orca 48 reads a focused object's labels
// once and keeps what they said while it runs, so a later outcome would be heard with the first
// one's figure.
void CalculatorWindow::show_outcome(const QString& time_pending, const QString& result)
{
    set_text_and_tab_stop(time_pending_label, time_pending);
    set_text_and_tab_stop(result_label, result);
    // Sends the name change itself, as the label's own text no longer does once a name is set.
    result_label->setAccessibleName(outcome().join(QLatin1Char(' ')));
}

// The output lines that hold text: both figures, the message alone, or none.
QStringList CalculatorWindow::outcome() const
{
    QStringList lines;
    for (const QLabel* output : { time_pending_label, result_label })
        if (!output->text().isEmpty())
            lines << output->text();
    return lines;
}

// The selection if there is one; else the whole outcome, both lines or the message alone.
QString CalculatorWindow::text_to_copy(QLabel* line) const
{
    return line->hasSelectedText() ? line->selectedText() : outcome().join(QLatin1Char('\n'));
}

// Emptied as an edit, so that Undo in an entry brings its date back after Clear pressed by mistake;
// each pending paste finished first, so that what comes back holds no line break either.
void CalculatorWindow::clear_fields()
{
    finish_edits();
    priority_date_entry->clear();
    approval_date_entry->clear();
    dob_entry->clear();
    show_outcome(QString(), QString());
}

} // namespace datewell

#include "calculator_window.moc"
