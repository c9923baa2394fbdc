#include "GraduatorApplication.h"

#include "LastingSettings.h"

#include <exception>

TGraduatorApplication::TGraduatorApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setOrganizationName(QString::fromLatin1(SettingsOrganisation));
    setApplicationName(QString::fromLatin1(SettingsApplication));
}

bool TGraduatorApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& failure) {
        Reporter_.Report(QString::fromUtf8(failure.what()));
        return false;
    }
}
