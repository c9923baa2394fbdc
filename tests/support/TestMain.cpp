// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#ifdef GRADUATOR_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif

namespace {

// Every test starts with no lasting settings, in a folder of its own, never the user's.
class TFreshSettings : public ::testing::EmptyTestEventListener {
public:
    explicit TFreshSettings(QString folder) : Folder_(std::move(folder)) {}
    void OnTestStart(const ::testing::TestInfo&) override {
        QDir(Folder_).removeRecursively();
        QDir().mkpath(Folder_);
    }

private:
    QString Folder_;
};

} // namespace

int main(int argc, char** argv) {
    // Test discovery and CI run without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir settings;
    const QString folder = settings.path() + QStringLiteral("/config");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
    TestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new TFreshSettings(folder));
    return RUN_ALL_TESTS();
}
