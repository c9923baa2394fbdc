// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSpinBox>

#include <functional>

// A numeric field with up and down buttons that lets the user type freely within a few
// characters and only holds the value to its range when the field loses the focus.
//
// Accepted keys: digits, '+', '-', the decimal separator and control keys other than Enter;
// any other key beeps and is dropped. A text that is not a whole number reads as the minimum.
// A typed number outside the range reads as the nearest bound at once (value() never leaves
// the range, so whatever is drawn from it stays in range too). When the focus goes, the text
// becomes the number it reads as, so the field shows what is drawn.
class TSpinEdit : public QSpinBox {
    Q_OBJECT
public:
    explicit TSpinEdit(QWidget* parent = nullptr);

    void SetMaxLength(int characters);

    // Whether a typed character may enter the field.
    bool IsValidChar(QChar c) const;

    // Sounds the refusal of a key; replaceable so that tests can hear it.
    std::function<void()> Beep;

signals:
    // Every change of the text, typed or set in code.
    void Changed();

protected:
    QValidator::State validate(QString& text, int& pos) const override;
    int valueFromText(const QString& text) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int TypedValue() const;
    void NoteText();

    QString LastText_;
};
