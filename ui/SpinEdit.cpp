// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SpinEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

TSpinEdit::TSpinEdit(QWidget* parent)
    : QSpinBox(parent), Beep(&QApplication::beep), LastText_(lineEdit()->text()) {
    // Typing reaches the line edit's signal; a value set in code rewrites the text with the
    // line edit's signals blocked and is announced by the spin box instead.
    connect(lineEdit(), &QLineEdit::textChanged, this, &TSpinEdit::NoteText);
    connect(this, &QSpinBox::textChanged, this, &TSpinEdit::NoteText);
}

void TSpinEdit::NoteText() {
    const QString text = lineEdit()->text();
    if (text == LastText_)
        return;
    LastText_ = text;
    emit Changed();
}

void TSpinEdit::SetMaxLength(int characters) {
    lineEdit()->setMaxLength(characters);
}

bool TSpinEdit::IsValidChar(QChar c) const {
    if (c >= u'0' && c <= u'9')
        return true;
    if (c == u'+' || c == u'-' || QString(c) == locale().decimalPoint())
        return true;
    return c.unicode() < 0x20 && c != u'\r';
}

QValidator::State TSpinEdit::validate(QString& text, int&) const {
    const bool valid =
        std::all_of(text.cbegin(), text.cend(), [this](QChar c) { return IsValidChar(c); });
    return valid ? QValidator::Acceptable : QValidator::Invalid;
}

int TSpinEdit::valueFromText(const QString& text) const {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : minimum();
}

int TSpinEdit::TypedValue() const {
    return valueFromText(lineEdit()->text());
}

void TSpinEdit::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool refused = isEnter || std::any_of(text.cbegin(), text.cend(),
                                                [this](QChar c) { return !IsValidChar(c); });
    if (refused) {
        if (Beep)
            Beep();
        event->accept();
        return;
    }
    QSpinBox::keyPressEvent(event);
}

void TSpinEdit::focusOutEvent(QFocusEvent* event) {
    // Whatever was typed ("9", "3.", "-", "+2"), the field is left showing the number drawn.
    const int held = std::clamp(TypedValue(), minimum(), maximum());
    setValue(held); // may rewrite the text unannounced when the value does not move
    if (lineEdit()->text() != textFromValue(held))
        lineEdit()->setText(textFromValue(held));
    NoteText();
    // QAbstractSpinBox's own focus-out would read the text over again; only the line edit and
    // the widget need to hear of the focus loss.
    static_cast<QObject*>(lineEdit())->event(event);
    QWidget::focusOutEvent(event);
    emit editingFinished();
}
