// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/scale/ScaleDescription.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The settings of a description, as the reasons of its checks name them.
enum class TSetting {
    Instrument,
    Mirror,
    Vernier,
    Divisions,
    CDLayout,
    FontFace,
    FontSize,
    Geometry,
    Radius,
    LineWidth,
    TextMode,
    CheckRuler,
    Tile,
    CorrectionX,
    CorrectionY,
    ArcSpan,
    VernierStep,
    Drum,
    DrumDiameter,
    DrumVernier,
    Paper,
    Orientation,
    Width,
    Height,
    Margin,
    CentreRadius,
    Dpi,
};

// How a reason names a setting: the command line by its option ("--div"), the window by its
// words.
using TSettingNamer = std::function<QString(TSetting)>;

// The setting in plain words, as a sentence names it ("the divisions per degree" reads
// "divisions per degree").
QString SettingWords(TSetting setting);

// A description that cannot be drawn as it stands: the setting at fault and why.
struct TRefusal {
    TSetting Setting;
    QString Reason;
};

// What the description is drawn on: an image of its own size (the classic image's width,
// height, margin and centre radius apply) or a page, which sets the size.
enum class TDrawnOn { Image, Page };

// Every reason the description cannot be drawn, in the order of its settings; none when it can.
QList<TRefusal> ScaleRefusals(const TScaleDescription& description, TDrawnOn drawnOn,
                              const TSettingNamer& name = SettingWords);

// What draws but not as a user may expect (a vernier that does not read to one minute).
QStringList ScaleWarnings(const TScaleDescription& description,
                          const TSettingNamer& name = SettingWords);

// What a setting accepts, as its refusal says it: "a whole number from 1 to 60". Readers of
// text use it too, so that a value that is no number is refused in the same words.
QString AcceptedValues(TSetting setting);

// The one wording of a value out of its setting's range: "--div accepts ..., not 0".
QString ValueRefusal(TSetting setting, const QString& shownValue,
                     const TSettingNamer& name = SettingWords);

// The steps a vernier of whole seconds can have.
const QList<int>& VernierSteps();
