// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ExactScale.h"
#include "PrinterCalibration.h"

#include <QSettings>
#include <QString>

#include <memory>
#include <optional>

// Where the program keeps what lasts between runs (~/.config/Graduator/graduator.conf).
inline constexpr char SettingsOrganisation[] = "Graduator";
inline constexpr char SettingsApplication[] = "graduator";

// Which drawing the preview shows and "Print scale" prints: the classic pixel grid, or made to
// measure with its radius and line width (which are kept while the classic drawing is shown).
struct TGeometryChoice {
    bool MadeToMeasure = false;
    TExactSettings Exact;
    // The user's own choice of the check ruler; without one it is shown made to measure only.
    std::optional<bool> CheckRuler;

    bool CheckRulerShown() const { return CheckRuler.value_or(MadeToMeasure); }
};

// The made-to-measure choices and the printers' calibrations as they were left in the last
// run. A value that is missing, of the wrong type or out of range reads as the default; a
// damaged or foreign file is named once on standard error and never stops the program.
class TLastingSettings {
public:
    TLastingSettings();

    TGeometryChoice Geometry();
    void SetGeometry(const TGeometryChoice& choice);
    // No correction for a printer that was never calibrated.
    TPrinterCalibration Calibration(const QString& printerName);
    void SetCalibration(const QString& printerName, const TPrinterCalibration& calibration);

private:
    std::unique_ptr<QSettings> Settings_;
    bool Warned_ = false;

    // Nothing for a missing key or one Qt cannot read.
    std::optional<QVariant> Read(const QString& key);
    std::optional<double> Number(const QString& key, double low, double high);
    std::optional<bool> Switch(const QString& key);
    void WarnOfDamage(const QString& key);
    static QString CalibrationKey(const QString& printerName, const char* axis);
};
