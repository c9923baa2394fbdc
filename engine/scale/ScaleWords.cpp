// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/scale/ScaleWords.h"

// Each value is the instrument number TInstrumentType uses, so the word order follows 0 sextant, 1
// quadrant, 2 octant. The static list is built on the first call and returned by reference, so
// callers may keep the reference.
const QList<TWord<TInstrumentType>>& InstrumentWords() {
    static const QList<TWord<TInstrumentType>> words = {
        {0, "sextant"}, {1, "quadrant"}, {2, "octant"}};
    return words;
}

const QList<TWord<TTextMode>>& TextModeWords() {
    static const QList<TWord<TTextMode>> words = {
        {TTextMode::Text, "text"}, {TTextMode::Outline, "outline"}, {TTextMode::Stroke, "stroke"}};
    return words;
}

const QList<TWord<QPageLayout::Orientation>>& OrientationWords() {
    static const QList<TWord<QPageLayout::Orientation>> words = {
        {QPageLayout::Portrait, "portrait"}, {QPageLayout::Landscape, "landscape"}};
    return words;
}

// The word is one over the value: 5 reads to 0.2 of a minute and 10 to 0.1, while 0 is "none".
const QList<TWord<int>>& DrumVernierWords() {
    static const QList<TWord<int>> words = {{0, "none"}, {5, "0.2"}, {10, "0.1"}};
    return words;
}

// Tries every Qt page size id from 0 to LastPageSize in turn and returns the first one whose key
// or name matches, ignoring case. Custom is skipped. Text that matches none gives nullopt.
std::optional<QPageSize::PageSizeId> PaperOfName(const QString& text) {
    for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
        const auto size = static_cast<QPageSize::PageSizeId>(id);
        if (size == QPageSize::Custom)
            continue;
        if (text.compare(QPageSize::key(size), Qt::CaseInsensitive) == 0 ||
            text.compare(QPageSize::name(size), Qt::CaseInsensitive) == 0)
            return size;
    }
    return std::nullopt;
}
