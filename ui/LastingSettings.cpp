// SPDX-License-Identifier: GPL-3.0-or-later
#include "LastingSettings.h"

#include <QTextStream>
#include <QUrl>

namespace {

const QString MadeToMeasureKey = QStringLiteral("MadeToMeasure/Enabled");
const QString RadiusKey = QStringLiteral("MadeToMeasure/RadiusMm");
const QString LineWidthKey = QStringLiteral("MadeToMeasure/LineWidthMm");
const QString CheckRulerKey = QStringLiteral("CheckRuler");
// The largest radius that fits the page.
const QString FitToPage = QStringLiteral("fit");

// Qt tells of what it cannot read in the file in messages of its own, as it reads; the one
// warning of WarnOfDamage says it for the program instead.
class TQtComplaints {
public:
    TQtComplaints() : Kept_(qInstallMessageHandler(Note)) { Heard_ = false; }
    ~TQtComplaints() { qInstallMessageHandler(Kept_); }
    bool Heard() const { return Heard_; }

private:
    static inline bool Heard_ = false;
    QtMessageHandler Kept_;
    static void Note(QtMsgType, const QMessageLogContext&, const QString&) { Heard_ = true; }
};

} // namespace

TLastingSettings::TLastingSettings() {
    const TQtComplaints complaints;
    Settings_ = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                            QString::fromLatin1(SettingsOrganisation),
                                            QString::fromLatin1(SettingsApplication));
    if (complaints.Heard() || Settings_->status() != QSettings::NoError)
        WarnOfDamage(QString());
}

std::optional<QVariant> TLastingSettings::Read(const QString& key) {
    const TQtComplaints complaints;
    if (!Settings_->contains(key))
        return std::nullopt;
    const QVariant value = Settings_->value(key);
    if (complaints.Heard()) {
        WarnOfDamage(key);
        return std::nullopt;
    }
    return value;
}

void TLastingSettings::WarnOfDamage(const QString& key) {
    if (Warned_)
        return;
    Warned_ = true;
    const QString what = key.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(key);
    QTextStream(stderr) << QStringLiteral("graduator: warning: ignoring damaged settings in %1%2; "
                                          "using the defaults\n")
                               .arg(Settings_->fileName(), what);
}

// A value as the file holds it, as text: anything else (a list, a foreign type) is damage.
std::optional<double> TLastingSettings::Number(const QString& key, double low, double high) {
    const std::optional<QVariant> value = Read(key);
    if (!value)
        return std::nullopt;
    bool ok = value->typeId() == QMetaType::QString;
    const double number = ok ? value->toString().toDouble(&ok) : 0;
    if (ok && number >= low && number <= high)
        return number;
    WarnOfDamage(key);
    return std::nullopt;
}

std::optional<bool> TLastingSettings::Switch(const QString& key) {
    const std::optional<QVariant> value = Read(key);
    if (!value)
        return std::nullopt;
    const QString text = value->typeId() == QMetaType::QString ? value->toString() : QString();
    if (text == QLatin1String("true") || text == QLatin1String("false"))
        return text == QLatin1String("true");
    WarnOfDamage(key);
    return std::nullopt;
}

TGeometryChoice TLastingSettings::Geometry() {
    TGeometryChoice choice;
    choice.MadeToMeasure = Switch(MadeToMeasureKey).value_or(false);
    if (Read(RadiusKey).value_or(QVariant()).toString() != FitToPage)
        choice.Exact.RadiusMm =
            Number(RadiusKey, TExactSettings::MinimumRadiusMm, TExactSettings::MaximumRadiusMm);
    choice.Exact.LineWidthMm =
        Number(LineWidthKey, TExactSettings::MinimumLineWidthMm, TExactSettings::MaximumLineWidthMm)
            .value_or(choice.Exact.LineWidthMm);
    choice.CheckRuler = Switch(CheckRulerKey);
    return choice;
}

void TLastingSettings::SetGeometry(const TGeometryChoice& choice) {
    Settings_->setValue(MadeToMeasureKey, choice.MadeToMeasure ? "true" : "false");
    Settings_->setValue(RadiusKey, choice.Exact.RadiusMm ? QString::number(*choice.Exact.RadiusMm)
                                                         : FitToPage);
    Settings_->setValue(LineWidthKey, QString::number(choice.Exact.LineWidthMm));
    if (choice.CheckRuler)
        Settings_->setValue(CheckRulerKey, *choice.CheckRuler ? "true" : "false");
    else
        Settings_->remove(CheckRulerKey);
    Settings_->sync();
}

// A printer's name may hold any character, the group separator '/' included.
QString TLastingSettings::CalibrationKey(const QString& printerName, const char* axis) {
    return QStringLiteral("Calibration/%1/%2")
        .arg(QString::fromLatin1(QUrl::toPercentEncoding(printerName)), QLatin1String(axis));
}

TPrinterCalibration TLastingSettings::Calibration(const QString& printerName) {
    const double low = TPrinterCalibration::MinimumFactor,
                 high = TPrinterCalibration::MaximumFactor;
    const std::optional<double> x = Number(CalibrationKey(printerName, "X"), low, high);
    const std::optional<double> y = Number(CalibrationKey(printerName, "Y"), low, high);
    // Half a calibration is no calibration.
    if (!x || !y)
        return {};
    return {*x, *y};
}

void TLastingSettings::SetCalibration(const QString& printerName,
                                      const TPrinterCalibration& calibration) {
    Settings_->setValue(CalibrationKey(printerName, "X"), QString::number(calibration.X, 'g', 17));
    Settings_->setValue(CalibrationKey(printerName, "Y"), QString::number(calibration.Y, 'g', 17));
    Settings_->sync();
}
