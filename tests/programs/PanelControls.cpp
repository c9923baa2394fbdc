// SPDX-License-Identifier: GPL-3.0-or-later
// Prints where the window's panel controls are, as the program lays them out on this display:
// one line "name left top width height" per named control, in pixels from the panel's top-left
// corner. The random-input run reads its click targets from here.
#include "ui/GraduatorApplication.h"
#include "ui/PaintBox.h"
#include "ui/fGraduator.h"

#include <QFrame>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv) {
    TGraduatorApplication app(argc, argv);
    TFormGraduator form;
    form.show();
    QCoreApplication::processEvents();
    QTextStream out(stdout);
    const QWidget* panel = form.PanelMenu;
    auto print = [&](const QWidget* control) {
        const QPoint topLeft = control->mapTo(&form, QPoint(0, 0)) - panel->pos();
        out << control->objectName() << ' ' << topLeft.x() << ' ' << topLeft.y() << ' '
            << control->width() << ' ' << control->height() << '\n';
    };
    print(panel);
    for (const QWidget* control : panel->findChildren<QWidget*>()) {
        if (!control->objectName().isEmpty() && !control->objectName().startsWith("qt_"))
            print(control);
    }
    print(form.PaintBox1);
    return 0;
}
