// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ScaleDocument.h"

#include <QAction>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct TChangeCase {
    const char* Name; // as the Edit menu names the step
    std::function<void(TScaleDescription&)> Change;
};

// Every setting the window's controls, menus and dialogs reach, from the start values.
const TChangeCase Changes[] = {
    {"Made to measure", [](auto& s) { s.Geometry = TGeometry::MadeToMeasure; }},
    {"Instrument Quadrant", [](auto& s) { s.Scale.InstrumentType = 1; }},
    {"Mirror sextant off", [](auto& s) { s.Scale.MirrorSextant = false; }},
    // The CD brings its one division along: one step, named after the cause.
    {"CD sextant on", [](auto& s) { s.Scale.CDSextant = true, s.Scale.DivPerDegree = 1; }},
    {"Vernier off", [](auto& s) { s.Scale.PaintVernier = false; }},
    {"4 divisions per degree", [](auto& s) { s.Scale.DivPerDegree = 4; }},
    {"1 division per degree", [](auto& s) { s.Scale.DivPerDegree = 1; }},
    {"Font Liberation Serif 9 pt",
     [](auto& s) { s.Font.Name = QStringLiteral("Liberation Serif"), s.Font.Size = 9; }},
    {"Check ruler on", [](auto& s) { s.Scale.CheckRuler = s.Exact.CheckRuler = true; }},
    {"Radius 160 mm", [](auto& s) { s.Exact.RadiusMm = 160; }},
    {"Line width 0.25 mm", [](auto& s) { s.Exact.LineWidthMm = 0.25; }},
    {"Hairline", [](auto& s) { s.Exact.LineWidthMm = TExactSettings::HairlineWidthMm; }},
    {"Arc span 70\u00b0", [](auto& s) { s.Exact.Design.ArcDeg = 70; }},
    {"Vernier step 30\u2033", [](auto& s) { s.Exact.Design.VernierStepSeconds = 30; }},
    {"Micrometer drum on",
     [](auto& s) { s.Exact.Drum = TDrumSettings(), s.Exact.Design.WholeDegreesOnly = true; }},
    {"Labels in single strokes", [](auto& s) { s.Exact.TextMode = TTextMode::Stroke; }},
    {"Tiling off", [](auto& s) { s.Exact.Tile = false; }},
    {"Paper A3", [](auto& s) { s.Paper = QPageSize::A3; }},
    {"Landscape", [](auto& s) { s.Orientation = QPageLayout::Landscape; }},
    {"Change of the scale", [](auto& s) { s.Image.Width = 300; }},
};

TScaleDescription Changed(const TChangeCase& c, TScaleDescription scale = {}) {
    c.Change(scale);
    return scale;
}

} // namespace

// Each change is one step, named in the Edit menu; undo gives back exactly the scale before
// it, redo exactly the one after, and the window hears of both.
TEST(ScaleUndo, UndoAndRedoGiveBackEachScaleExactly) {
    TScaleDocument document;
    int restored = 0;
    QObject::connect(&document, &TScaleDocument::Restored,
                     [&](const TScaleDescription&) { ++restored; });
    std::vector<TScaleDescription> scales = {document.Scale()};
    // Each change on top of the ones before, so that every step undoes only its own.
    for (const TChangeCase& c : Changes) {
        SCOPED_TRACE(c.Name);
        document.Change(Changed(c, document.Scale()));
        scales.push_back(document.Scale());
        EXPECT_EQ(document.UndoStack()->undoText(), QString::fromUtf8(c.Name));
    }
    EXPECT_EQ(restored, 0) << "a change is shown by whoever made it";
    std::unique_ptr<QAction> undo(document.UndoStack()->createUndoAction(nullptr));
    EXPECT_EQ(undo->text(), "Undo Change of the scale");
    for (std::size_t k = scales.size() - 1; k > 0; --k) {
        document.UndoStack()->undo();
        EXPECT_TRUE(document.Scale() == scales[k - 1]) << Changes[k - 1].Name;
    }
    EXPECT_FALSE(document.UndoStack()->canUndo());
    EXPECT_FALSE(document.Modified());
    for (std::size_t k = 1; k < scales.size(); ++k) {
        document.UndoStack()->redo();
        EXPECT_TRUE(document.Scale() == scales[k]) << Changes[k - 1].Name;
        EXPECT_TRUE(document.Modified());
    }
    EXPECT_EQ(restored, 2 * int(std::size(Changes)));
}

// A change to the scale as it is makes no step; a change of several settings takes the name
// given for it, or its first setting's.
TEST(ScaleUndo, StepsAreChangesNamedAfterWhatTheyChange) {
    TScaleDocument document;
    document.Change(document.Scale());
    EXPECT_EQ(document.UndoStack()->count(), 0);

    TScaleDescription several;
    several.Exact.RadiusMm = 120;
    several.Paper = QPageSize::A5;
    EXPECT_EQ(TScaleDocument::ChangeName({}, several, QStringLiteral("Made-to-measure settings")),
              "Made-to-measure settings");
    EXPECT_EQ(TScaleDocument::ChangeName({}, several), "Radius 120 mm");
    TScaleDescription fit = several;
    fit.Exact.RadiusMm.reset();
    EXPECT_EQ(TScaleDocument::ChangeName(several, fit, QStringLiteral("ignored")),
              "Radius to fit the page");
    TScaleDescription own;
    own.Exact.Design.ArcDeg = 70;
    EXPECT_EQ(TScaleDocument::ChangeName(own, {}), "Arc span of the instrument");
}

// The mark follows the scale: saved is clean, a step away is changed, undoing back to the
// saved step (or setting the value back) is clean again; a new or opened scale has nothing to
// undo.
TEST(ScaleUndo, TheMarkOfChangesFollowsTheSavedStep) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("s.graduator"));
    TScaleDocument document;
    document.Change(Changed(Changes[1]));
    document.SaveAs(path);
    EXPECT_FALSE(document.Modified());
    EXPECT_TRUE(document.UndoStack()->isClean());
    document.Change(Changed(Changes[2], document.Scale()));
    EXPECT_TRUE(document.Modified());
    EXPECT_FALSE(document.UndoStack()->isClean());
    document.UndoStack()->undo();
    EXPECT_FALSE(document.Modified());
    EXPECT_TRUE(document.UndoStack()->isClean());
    document.UndoStack()->undo();
    EXPECT_TRUE(document.Modified()) << "before the saved step";
    EXPECT_TRUE(document.Scale() == TScaleDescription());
    document.UndoStack()->redo();
    EXPECT_FALSE(document.Modified());

    const std::function<void()> freshScales[] = {[&] { document.New(); },
                                                 [&] { document.Open(path); }};
    for (const auto& fresh : freshScales) {
        document.Change(Changed(Changes[3], document.Scale()));
        fresh();
        EXPECT_EQ(document.UndoStack()->count(), 0);
        EXPECT_FALSE(document.Modified());
    }
    EXPECT_EQ(document.Scale().Scale.InstrumentType, 1) << "the file's scale";
}
