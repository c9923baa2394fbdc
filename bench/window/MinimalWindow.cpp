// SPDX-License-Identifier: GPL-3.0-or-later
// The least a Qt window program does: a main window of the given size with a menu bar and a
// line of text, shown. What the window's start is measured against (bench/window-start.sh).
//   graduator-minimal-window WIDTH HEIGHT
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    QMainWindow window;
    window.menuBar()
        ->addMenu(QStringLiteral("&File"))
        ->addAction(QStringLiteral("&Quit"), &app, &QApplication::quit);
    window.setCentralWidget(new QLabel(QStringLiteral("A minimal window")));
    window.resize(arguments.value(1, QStringLiteral("550")).toInt(),
                  arguments.value(2, QStringLiteral("600")).toInt());
    window.show();
    return app.exec();
}
