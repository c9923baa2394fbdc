// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QMessageBox;

// Tells the user of a failure that ended an event handler or a paint: a message box with the
// stop icon and one OK button, titled with the application's name. The box is shown from the
// event loop, never inside the failing handler, and only one at a time: failures that arrive
// while a box is pending or open are dropped, so a paint that fails every time cannot pile up
// boxes or feed itself through the box's own events.
class TFailureReporter : public QObject {
    Q_OBJECT
public:
    using TPresenter = std::function<void(QMessageBox&)>;

    explicit TFailureReporter(QObject* parent = nullptr);

    void Report(const QString& message);
    bool IsBusy() const { return Busy_; }

    // Shows the finished box; by default runs it modally. Tests read the box instead.
    void SetPresenter(TPresenter presenter);

    // The message as the box shows it: a full stop is added when the last character sorts
    // after '.'.
    static QString BoxText(const QString& message);

private:
    void ShowPending();

    TPresenter Presenter_;
    QString Pending_;
    bool Busy_ = false;
};
