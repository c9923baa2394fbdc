// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/surfaces/RecordingCanvas.h"
#include "ui/fGraduator.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include <cstdio>

#include <unistd.h>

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

// Checks that need a screen of their own run in a child process of this program, on an
// offscreen screen set up for them; in the ordinary run they are skipped.
inline constexpr const char* ChildCheckVariable = "GRADUATOR_WINDOW_CHILD_CHECK";

struct TChildRun {
    bool Passed = false;
    QString Out;
};

inline TChildRun RunChildCheck(const char* test, const QString& screenConfig,
                               const char* scaleFactor) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(ChildCheckVariable, "1");
    env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + screenConfig);
    if (scaleFactor != nullptr)
        env.insert("QT_SCALE_FACTOR", scaleFactor);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=WindowChildCheck.") + test});
    TChildRun run;
    if (!child.waitForFinished(60000)) {
        child.kill();
        child.waitForFinished();
        run.Out = "the child check hung";
        return run;
    }
    run.Out = QString::fromUtf8(child.readAll());
    run.Passed = child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 &&
                 run.Out.contains("[  PASSED  ] 1 test");
    return run;
}

inline QString WriteScreenConfig(const QTemporaryDir& dir, const QRect& geometry) {
    const QString path = dir.filePath(
        QStringLiteral("screen-%1x%2.json").arg(geometry.width()).arg(geometry.height()));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("{\"screens\": [{\"name\": \"test\", \"x\": %1, \"y\": %2, "
                              "\"width\": %3, \"height\": %4, \"logicalDpi\": 96}]}")
                   .arg(geometry.x())
                   .arg(geometry.y())
                   .arg(geometry.width())
                   .arg(geometry.height())
                   .toUtf8());
    return path;
}

class WindowChildCheck : public ::testing::Test {
protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty(ChildCheckVariable))
            GTEST_SKIP() << "run by the window's screen tests in a child process";
    }
};

// What the code under test writes on standard error, while the capture lasts.
class TStandardErrorCapture {
public:
    TStandardErrorCapture() {
        File_.open();
        std::fflush(stderr);
        Kept_ = dup(STDERR_FILENO);
        dup2(File_.handle(), STDERR_FILENO);
    }
    ~TStandardErrorCapture() { Restore(); }
    QString Text() {
        Restore();
        File_.seek(0);
        return QString::fromUtf8(File_.readAll());
    }

private:
    QTemporaryFile File_;
    int Kept_ = -1;
    void Restore() {
        if (Kept_ < 0)
            return;
        std::fflush(stderr);
        dup2(Kept_, STDERR_FILENO);
        close(Kept_);
        Kept_ = -1;
    }
};
