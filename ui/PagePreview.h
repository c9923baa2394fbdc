// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/page/ExactScale.h"
#include "engine/scale/ScaleSetup.h"
#include "engine/text/Font.h"

#include <QString>

#include <optional>

class QPainter;
class TPageView;
class TSextantScaleMaker;

// The made-to-measure preview: the page as the view shows it (paper, printable area), the
// exact drawing on it and its radius and paper named in a corner, or, for a scale that does
// not fit, the reason in place of the drawing. The layout is kept while nothing it depends on
// changes (every option and setting of the scale, its font and the page), since finding the
// largest radius that fits lays the scale out many times.
class TPagePreview {
public:
    struct TSubject {
        TScaleOptions Options;
        TExactSettings Settings;
        TPageFrame Page;
        QString PageName; // "A4 portrait"
    };

    void Paint(QPainter& painter, TSextantScaleMaker& maker, const TSubject& subject,
               const TPageView& view);

    // The page of a tiled scale that is shown, from 0, row by row as the pages print; a new
    // layout keeps it while it has that page.
    int ShownPage() const { return ShownPage_; }
    // The pages of the last layout: 1 for a scale on one page or none that fits.
    int PageCount() const;
    // Held between the first page and the last.
    void ShowPage(int page);
    // "page 2 of 6".
    QString PageCaption() const;
    // What the corner of the page says of the last layout of the subject: its radius, what of
    // the scale it draws when that is not the whole scale (the band alone, the vernier as a
    // piece), the page and, tiled, the page shown ("R 299.7 mm — band — A4 landscape"); the
    // page alone when it did not fit.
    QString CornerNote(const TSubject& subject) const;

    // The last layout made; nothing when it did not fit.
    const TExactScale* Layout() const { return Layout_ ? &*Layout_ : nullptr; }
    // The layout of the subject, made now unless the last one is of the same; nothing when it
    // does not fit.
    const TExactScale* LaidOut(TSextantScaleMaker& maker, const TSubject& subject);
    const QString& Failure() const { return Failure_; }

private:
    std::optional<TScaleOptions> LaidOutOptions_;
    TFont LaidOutFont_;
    TExactSettings LaidOutSettings_;
    TPageFrame LaidOutPage_;
    std::optional<TExactScale> Layout_;
    QString Failure_;
    int ShownPage_ = 0;

    void LayOut(TSextantScaleMaker& maker, const TSubject& subject);
    bool LaidOutFor(const TSextantScaleMaker& maker, const TSubject& subject) const;
};
