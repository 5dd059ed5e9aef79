#include "calculator_window.h"

#include "cspa_age.h"

#include <QIcon>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <initializer_list>
#include <string>
#include <utility>

namespace {

QLabel* make_label(const QString& name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The caption becomes the entry's buddy, so assistive technology announces the entry by it.
QLineEdit* make_entry(const QString& name, QLabel* caption, QWidget* parent)
{
    auto* entry = new QLineEdit(parent);
    entry->setObjectName(name);
    caption->setBuddy(entry);
    return entry;
}

QPushButton* make_button(const QString& name, const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}

// The installed SVG icon as PNG renditions, read as PNG by name: left to detect the format, Qt
// would load every installed image-format plugin to ask each whether it can read the file.
QIcon application_icon()
{
    QIcon icon;
    for (const int size : { 16, 24, 32, 48, 64 }) {
        QImageReader reader(QString(":/icons/" DATEWELL_APP_ID "-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

} // namespace

CalculatorWindow::CalculatorWindow(TodayFunction today, QWidget* parent)
    : QWidget(parent)
    , today(std::move(today))
    , priority_date_label(make_label("priority_date_label", "Priority Date (YYYY-MM-DD):", this))
    , priority_date_entry(make_entry("priority_date_entry", priority_date_label, this))
    , approval_date_label(make_label("approval_date_label", "Approval Date (YYYY-MM-DD):", this))
    , approval_date_entry(make_entry("approval_date_entry", approval_date_label, this))
    , dob_label(make_label("dob_label", "Date of Birth (YYYY-MM-DD):", this))
    , dob_entry(make_entry("dob_entry", dob_label, this))
    , calculate_button(make_button("calculate_button", "Calculate", this))
    , clear_button(make_button("clear_button", "Clear", this))
    , time_pending_label(make_label("time_pending_label", QString(), this))
    , result_label(make_label("result_label", QString(), this))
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

    connect(calculate_button, &QPushButton::clicked, this, &CalculatorWindow::calculate_cspa_age);
    connect(clear_button, &QPushButton::clicked, this, &CalculatorWindow::clear_fields);
    calculate_button->installEventFilter(this);
    clear_button->installEventFilter(this);

    setWindowTitle("Datewell");
    setWindowIcon(application_icon());
    resize(350, 200);
}

void CalculatorWindow::calculate_cspa_age()
{
    const std::string priority_date_str = priority_date_entry->text().toStdString();
    const std::string approval_date_str = approval_date_entry->text().toStdString();
    const std::string dob_str = dob_entry->text().toStdString();
    const auto figures
        = datewell::cspa_figures(priority_date_str, approval_date_str, dob_str, today());
    if (!figures) {
        time_pending_label->clear();
        result_label->setText("Invalid input. Please check date formats.");
        return;
    }
    time_pending_label->setText(
        QString("Time Pending: %1 days").arg(figures->time_pending.count()));
    result_label->setText(QString("CSPA Age: %1").arg(figures->cspa_age));
}

void CalculatorWindow::clear_fields()
{
    priority_date_entry->clear();
    approval_date_entry->clear();
    dob_entry->clear();
    time_pending_label->clear();
    result_label->clear();
}

// Return and Enter press a focused button, as Space does. Only the buttons are watched: in an
// entry they still do nothing.
bool CalculatorWindow::eventFilter(QObject* watched, QEvent* event)
{
    auto* button = qobject_cast<QPushButton*>(watched);
    if (button && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            button->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
