// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/GraduatorApplication.h"

#include "ui/LastingSettings.h"

#include <exception>

TGraduatorApplication::TGraduatorApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // The application keeps the program's own name, which its message boxes carry.
    setOrganizationName(QString::fromLatin1(SettingsOrganisation));
}

bool TGraduatorApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& failure) {
        Reporter_.Report(QString::fromUtf8(failure.what()));
        return false;
    }
}
