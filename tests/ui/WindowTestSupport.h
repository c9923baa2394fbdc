// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RecordingCanvas.h"
#include "fGraduator.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QString>
#include <QTextStream>
#include <QWidget>

#include <optional>

// Counts the paint events a widget receives.
class TPaintCounter : public QObject {
public:
    explicit TPaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int Count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++Count;
        return false;
    }
};

// The window with its preview drawn through the recording surface, so that a test can read
// exactly what the preview asked the engine to draw.
class TRecordingForm : public TFormGraduator {
public:
    QString Trace;

protected:
    TCanvas& PreviewSurface() override {
        if (!Recorder_)
            Recorder_.emplace(TFormGraduator::PreviewSurface(), Stream_);
        return *Recorder_;
    }

private:
    QTextStream Stream_{&Trace};
    std::optional<TRecordingCanvas> Recorder_;
};

// Lets posted events (updates, deferred calls) run.
inline void Settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}
