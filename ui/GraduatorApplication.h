// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/FailureReporter.h"

#include <QApplication>

// The application object: a failure that escapes any event handler or paint is caught here,
// where Qt would otherwise end the program, and reported to the user; the program carries on.
class TGraduatorApplication : public QApplication {
    Q_OBJECT
public:
    TGraduatorApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    TFailureReporter& FailureReporter() { return Reporter_; }

private:
    TFailureReporter Reporter_;
};
