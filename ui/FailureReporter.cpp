// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FailureReporter.h"

#include <QApplication>
#include <QMessageBox>
#include <QScopeGuard>

TFailureReporter::TFailureReporter(QObject* parent)
    : QObject(parent), Presenter_([](QMessageBox& box) { box.exec(); }) {}

void TFailureReporter::SetPresenter(TPresenter presenter) {
    Presenter_ = std::move(presenter);
}

QString TFailureReporter::BoxText(const QString& message) {
    // Example: "Disk full" ends in 'l', which sorts after '.', so it becomes "Disk full.";
    // "Failed!" keeps its '!', which sorts before '.'.
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}

void TFailureReporter::Report(const QString& message) {
    if (Busy_)
        return;
    Busy_ = true;
    Pending_ = message;
    // Queued, so the box opens from the event loop after the failing handler has returned.
    QMetaObject::invokeMethod(this, &TFailureReporter::ShowPending, Qt::QueuedConnection);
}

void TFailureReporter::ShowPending() {
    // Clears Busy_ however the presenter leaves, even by an exception, so later failures are
    // reported again.
    const auto done = qScopeGuard([this] { Busy_ = false; });
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), BoxText(Pending_),
                    QMessageBox::Ok, QApplication::activeWindow());
    Presenter_(box);
}
