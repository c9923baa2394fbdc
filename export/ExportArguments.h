// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/scale/ScaleChecks.h"
#include "engine/scale/ScaleWords.h"

#include <QString>

#include <stdexcept>

// A bad argument, with the message naming the option and what it accepts.
class EBadArgument : public std::runtime_error {
public:
    explicit EBadArgument(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// Readers of an option's text. A value of the right kind is taken as it stands (its range is
// the description's checks' to refuse); text of another kind is refused in the same words.
QString Quoted(const QString& text);
int WholeNumberArgument(const QString& text, TSetting setting);
double NumberArgument(const QString& text, TSetting setting);
bool SwitchArgument(const QString& option, const QString& text);
TInstrumentType InstrumentArgument(const QString& text);
QPageSize::PageSizeId PaperArgument(const QString& text);

template <typename T>
T WordArgument(const QString& option, const QString& text, const QList<TWord<T>>& words) {
    if (const std::optional<T> value = ValueOfWord(words, text))
        return *value;
    throw EBadArgument(
        QStringLiteral("--%1 accepts %2, not %3").arg(option, Alternatives(words), Quoted(text)));
}
