// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/scale/SextantScaleMaker.h"
#include "engine/surfaces/Canvas.h"

#include <QCoreApplication>
#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QStringList>

#include <optional>

// The words by which scale files and the command line name a setting's choices, so that both
// spell them alike.
template <typename T> struct TWord {
    T Value;
    const char* Text;
};

const QList<TWord<TInstrumentType>>& InstrumentWords();
const QList<TWord<TTextMode>>& TextModeWords();
const QList<TWord<QPageLayout::Orientation>>& OrientationWords();
// The drum's vernier by the fraction of a minute it reads to (0: none).
const QList<TWord<int>>& DrumVernierWords();

// The words of a list joined for a message, and another choice after them: "a, b or c".
template <typename T>
QString Alternatives(const QList<TWord<T>>& words, const QString& another = QString()) {
    QStringList choices;
    for (const TWord<T>& word : words)
        choices << QLatin1String(word.Text);
    if (!another.isEmpty())
        choices << another;
    const QString last = choices.takeLast();
    if (choices.isEmpty())
        return last;
    return QCoreApplication::translate("ScaleWords", "%1 or %2")
        .arg(choices.join(QStringLiteral(", ")), last);
}

template <typename T>
std::optional<T> ValueOfWord(const QList<TWord<T>>& words, const QString& text) {
    for (const TWord<T>& word : words)
        if (text == QLatin1String(word.Text))
            return word.Value;
    return std::nullopt;
}

// The word of a value; empty for a value without one (an instrument number beyond the presets).
template <typename T> QString WordOf(const QList<TWord<T>>& words, T value) {
    for (const TWord<T>& word : words)
        if (word.Value == value)
            return QLatin1String(word.Text);
    return {};
}

// Qt's page sizes by key ("A4", "Letter") or by name, in any case.
std::optional<QPageSize::PageSizeId> PaperOfName(const QString& text);
