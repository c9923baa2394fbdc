// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/LastingSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>
#include <QUrl>

#include <algorithm>

namespace {

const QString LastFolderKey = QStringLiteral("LastFolder");
const QString RecentFilesKey = QStringLiteral("RecentFiles");
const QString WindowGeometryKey = QStringLiteral("WindowGeometry");

// Keys of what this program keeps, and of what earlier versions kept (the scale's own
// settings, which now belong to its file): anything else is foreign.
bool KnownKey(const QString& key) {
    static const QRegularExpression calibration(QStringLiteral("^Calibration/[^/]+/[XY]$"));
    static const QStringList known = {
        LastFolderKey,
        RecentFilesKey,
        WindowGeometryKey,
        QStringLiteral("MadeToMeasure/Enabled"),
        QStringLiteral("MadeToMeasure/RadiusMm"),
        QStringLiteral("MadeToMeasure/LineWidthMm"),
        QStringLiteral("CheckRuler"),
    };
    return known.contains(key) || calibration.match(key).hasMatch();
}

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

// Where QSettings keeps the program's file, found without opening it: QSettings reads its
// file as it is made, and a FIFO there would never answer.
QString SettingsPath() {
    const QSettings probe(QSettings::NativeFormat, QSettings::UserScope,
                          QString::fromLatin1(SettingsOrganisation),
                          QStringLiteral(".graduator-path-probe"));
    return QFileInfo(probe.fileName())
        .dir()
        .filePath(QString::fromLatin1(SettingsApplication) + QStringLiteral(".conf"));
}

void Warn(const QString& message) {
    QTextStream(stderr)
        << QCoreApplication::translate("LastingSettings", "graduator: warning: %1").arg(message)
        << QLatin1Char('\n');
}

} // namespace

TLastingSettings::TLastingSettings() {
    const QString path = SettingsPath();
    const QFileInfo file(path);
    if (file.exists() && !file.isFile()) {
        Usable_ = false;
        Warn(QCoreApplication::translate(
                 "LastingSettings",
                 "ignoring the settings in %1: it is not a regular file; nothing will be kept")
                 .arg(path));
        return;
    }
    const TQtComplaints complaints;
    Settings_ = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                            QString::fromLatin1(SettingsOrganisation),
                                            QString::fromLatin1(SettingsApplication));
    // A file of another program's keys is as useless as a damaged one.
    if (complaints.Heard() || Settings_->status() == QSettings::FormatError)
        WarnOfDamage(QString());
    else
        WarnOfForeignKeys();
}

TLastingSettings::~TLastingSettings() = default;

QString TLastingSettings::FileName() const {
    return Settings_ ? Settings_->fileName() : SettingsPath();
}

void TLastingSettings::SetWriteFailureHandler(std::function<void(const QString&)> handler) {
    WriteFailureHandler_ = std::move(handler);
}

std::optional<QVariant> TLastingSettings::Read(const QString& key) {
    if (!Settings_)
        return std::nullopt;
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
    Warn(QCoreApplication::translate("LastingSettings",
                                     "ignoring damaged settings in %1%2; using the defaults")
             .arg(FileName(), what));
}

void TLastingSettings::WarnOfForeignKeys() {
    const QStringList keys = Settings_->allKeys();
    if (!std::all_of(keys.begin(), keys.end(), KnownKey))
        WarnOfDamage(QString());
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

std::optional<QString> TLastingSettings::Text(const QString& key) {
    const std::optional<QVariant> value = Read(key);
    if (!value)
        return std::nullopt;
    if (value->typeId() == QMetaType::QString)
        return value->toString();
    WarnOfDamage(key);
    return std::nullopt;
}

// Only the keys of the change, then at once to the disk: QSettings merges them into the file
// as another window left it.
void TLastingSettings::Write(const QString& key, const QVariant& value) {
    if (!Settings_)
        return;
    Settings_->setValue(key, value);
}

void TLastingSettings::Remove(const QString& key) {
    if (Settings_)
        Settings_->remove(key);
}

void TLastingSettings::Commit() {
    if (!Settings_)
        return;
    Settings_->sync();
    // A file that could not be read keeps saying so (FormatError); only a write's failure counts.
    if (Settings_->status() != QSettings::AccessError || WriteFailureTold_)
        return;
    WriteFailureTold_ = true;
    const QString message =
        QCoreApplication::translate("LastingSettings",
                                    "Could not save the settings in %1 (is its folder read-only?); "
                                    "printer calibrations and recent files will not be kept")
            .arg(Settings_->fileName());
    Warn(message);
    if (WriteFailureHandler_)
        WriteFailureHandler_(message);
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
    Write(CalibrationKey(printerName, "X"), QString::number(calibration.X, 'g', 17));
    Write(CalibrationKey(printerName, "Y"), QString::number(calibration.Y, 'g', 17));
    Commit();
}

QString TLastingSettings::LastFolder() {
    return Text(LastFolderKey).value_or(QString());
}

void TLastingSettings::SetLastFolder(const QString& folder) {
    if (folder == LastFolder())
        return;
    Write(LastFolderKey, folder);
    Commit();
}

QStringList TLastingSettings::RecentFiles() {
    const std::optional<QVariant> value = Read(RecentFilesKey);
    if (!value)
        return {};
    // QSettings keeps a list of one as plain text.
    if (value->typeId() == QMetaType::QString)
        return {value->toString()};
    if (value->typeId() == QMetaType::QStringList)
        return value->toStringList().mid(0, MaximumRecentFiles);
    WarnOfDamage(RecentFilesKey);
    return {};
}

void TLastingSettings::AddRecentFile(const QString& path) {
    // Another window may have added one since this one last looked.
    if (Settings_)
        Settings_->sync();
    QStringList files = RecentFiles();
    files.removeAll(path);
    files.prepend(path);
    Write(RecentFilesKey, files.mid(0, MaximumRecentFiles));
    Commit();
}

void TLastingSettings::RemoveRecentFile(const QString& path) {
    if (Settings_)
        Settings_->sync();
    QStringList files = RecentFiles();
    if (files.removeAll(path) == 0)
        return;
    if (files.isEmpty())
        Remove(RecentFilesKey);
    else
        Write(RecentFilesKey, files);
    Commit();
}

QByteArray TLastingSettings::WindowGeometry() {
    const std::optional<QVariant> value = Read(WindowGeometryKey);
    if (!value || value->typeId() != QMetaType::QByteArray)
        return {};
    return value->toByteArray();
}

void TLastingSettings::SetWindowGeometry(const QByteArray& geometry) {
    if (geometry == WindowGeometry())
        return;
    Write(WindowGeometryKey, geometry);
    Commit();
}
