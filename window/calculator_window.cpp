// SPDX-FileCopyrightText: 2026 The Datewell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator_window.h"

#include "cspa_age.h"
#include "icon_pixels.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <initializer_list>
#include <string>
#include <utility>

namespace datewell {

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

// Qt 6.4 gives selectable label text no context menu (a label only has one on a link), so an
// output line brings its own, with what a text field's menu offers for reading.
void add_copy_menu(QLabel* line)
{
    line->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(line, &QWidget::customContextMenuRequested, line, [line](const QPoint& at) {
        auto* menu = new QMenu(line);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        QAction* copy = menu->addAction(
            CalculatorWindow::tr("&Copy") + "\t"
                + QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText),
            line, [line] { QGuiApplication::clipboard()->setText(line->selectedText()); });
        copy->setEnabled(line->hasSelectedText());
        menu->addAction(CalculatorWindow::tr("Select &All"), line,
                        [line] { line->setSelection(0, int(line->text().size())); });
        menu->popup(line->mapToGlobal(at));
    });
}

// An output line can be selected and copied with the mouse or the keyboard. Empty, it is no stop
// on the Tab chain; holding text, it is one, so the keyboard can reach it to copy it.
QLabel* make_output_line(const QString& name, QWidget* parent)
{
    QLabel* line = make_label(name, QString(), parent);
    line->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    line->setFocusPolicy(Qt::NoFocus);
    add_copy_menu(line);
    return line;
}

void set_text_and_tab_stop(QLabel* line, const QString& text)
{
    line->setText(text);
    line->setFocusPolicy(text.isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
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

// The icon's pixels were decoded when the program was built: the images only wrap them.
QIcon application_icon()
{
    QIcon icon;
    for (const IconRendition& rendition : icon_renditions)
        icon.addPixmap(QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(rendition.pixels),
                                                 rendition.size, rendition.size,
                                                 QImage::Format_ARGB32_Premultiplied)));
    return icon;
}

} // namespace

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
    , time_pending_label(make_output_line("time_pending_label", this))
    , result_label(make_output_line("result_label", this))
{
    // Calculate gives the result line the focus, and a screen reader speaks a focused line with
    // the line that labels it: the figures or the message are heard without moving there.
    time_pending_label->setBuddy(result_label);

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

    setWindowTitle(tr("Datewell"));
    setWindowIcon(application_icon());
    resize(350, 200);
}

void CalculatorWindow::calculate_cspa_age()
{
    const std::string priority_date_str = priority_date_entry->text().toStdString();
    const std::string approval_date_str = approval_date_entry->text().toStdString();
    const std::string dob_str = dob_entry->text().toStdString();
    const auto figures = cspa_figures(priority_date_str, approval_date_str, dob_str, today());
    if (figures) {
        set_text_and_tab_stop(time_pending_label,
                              tr("Time Pending: %1 days").arg(figures->time_pending.count()));
        set_text_and_tab_stop(result_label, tr("CSPA Age: %1").arg(figures->cspa_age));
    } else {
        set_text_and_tab_stop(time_pending_label, QString());
        set_text_and_tab_stop(result_label, tr("Invalid input. Please check date formats."));
    }
    // Only after the texts are in place, so that the outcome is what gets announced.
    result_label->setFocus(Qt::OtherFocusReason);
}

void CalculatorWindow::clear_fields()
{
    priority_date_entry->clear();
    approval_date_entry->clear();
    dob_entry->clear();
    set_text_and_tab_stop(time_pending_label, QString());
    set_text_and_tab_stop(result_label, QString());
}

} // namespace datewell
