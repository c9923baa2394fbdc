// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/surfaces/RecordingCanvas.h"
#include "ui/fGraduator.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QObject>
#include <QString>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

#include <gtest/gtest.h>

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

// Runs the dialog a command of the window opens, with what the test does to it; a dialog that
// stays open (a refusal) is then cancelled.
template <class TDialog>
void AnswerDialog(TFormGraduator& form, const std::function<void(TDialog&)>& act,
                  void (TFormGraduator::*command)()) {
    bool seen = false;
    QTimer::singleShot(0, &form, [&] {
        auto* dialog = qobject_cast<TDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        seen = true;
        act(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
    (form.*command)();
    EXPECT_TRUE(seen);
}
