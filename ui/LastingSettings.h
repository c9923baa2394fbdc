// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/page/PrinterCalibration.h"

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// Where the program keeps what lasts between runs (~/.config/Graduator/graduator.conf).
inline constexpr char SettingsOrganisation[] = "Graduator";
inline constexpr char SettingsApplication[] = "graduator";

// What belongs to this machine and lasts between runs: every printer's calibration, the folder
// of the last scale file, the recent scale files and the window's place. The scale itself is a
// document of its own. A value that is missing, of the wrong type or out of range reads as the
// default; a damaged or foreign file, or one that is no regular file, is named once on standard
// error and never stops the program. Each change writes only its own keys, so that two windows
// do not undo each other's; a change that could not be written is told once.
class TLastingSettings {
public:
    static constexpr int MaximumRecentFiles = 8;

    TLastingSettings();
    ~TLastingSettings();

    // No correction for a printer that was never calibrated.
    TPrinterCalibration Calibration(const QString& printerName);
    void SetCalibration(const QString& printerName, const TPrinterCalibration& calibration);

    // Empty when none was kept.
    QString LastFolder();
    void SetLastFolder(const QString& folder);

    // The newest first.
    QStringList RecentFiles();
    void AddRecentFile(const QString& path);
    void RemoveRecentFile(const QString& path);

    // As QWidget::saveGeometry gives it; empty when none was kept.
    QByteArray WindowGeometry();
    void SetWindowGeometry(const QByteArray& geometry);

    // The settings file.
    QString FileName() const;
    // Told once, with the reason, when a change could not be written.
    void SetWriteFailureHandler(std::function<void(const QString& message)> handler);

private:
    std::unique_ptr<QSettings> Settings_;
    bool Usable_ = true;
    bool Warned_ = false;
    bool WriteFailureTold_ = false;
    std::function<void(const QString&)> WriteFailureHandler_;

    // Nothing for a missing key or one Qt cannot read.
    std::optional<QVariant> Read(const QString& key);
    std::optional<double> Number(const QString& key, double low, double high);
    std::optional<QString> Text(const QString& key);
    void Write(const QString& key, const QVariant& value);
    void Remove(const QString& key);
    void Commit();
    void WarnOfDamage(const QString& key);
    void WarnOfForeignKeys();
    static QString CalibrationKey(const QString& printerName, const char* axis);
};
