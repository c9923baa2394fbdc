// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/HelpMenu.h"

#include "engine/Settings.h"
#include "ui/GuideWindow.h"

#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>

namespace {

// One guide window serves the whole program: the static pointer is shared by every window, so
// asking again from any window raises the open guide instead of making a second one, and the guide
// stays the child of whichever window first made it.
void ShowGuide(QWidget* window) {
    // One guide window at a time, raised again when asked for again.
    static QPointer<TGuideWindow> guide;
    // QPointer turns null once the guide deletes itself on close (WA_DeleteOnClose) or its parent
    // window goes, so a closed guide is made anew and reads its source again.
    if (!guide) {
        guide = new TGuideWindow(window);
        guide->setAttribute(Qt::WA_DeleteOnClose);
    }
    // show() alone would leave an already open guide behind other windows; raise() and
    // activateWindow() bring it to the front and give it the keyboard.
    guide->show();
    guide->raise();
    guide->activateWindow();
}

} // namespace

// The four strings go into one arg() call, which fills %1 to %4 in a single pass, so a '%' inside
// the version or address is never taken for another marker; %2 appears twice and both take the
// credit address.
QString AboutText() {
    return QApplication::translate(
               "HelpMenu",
               "<h3>Graduator %1</h3>"
               "<p>Draws, prints and exports the graduated arc and the vernier of a home-built "
               "sextant, quadrant, octant or CD sextant.</p>"
               "<p>Free software under the GNU General Public License, version 3 or (at your "
               "option) any later version. It comes with absolutely no warranty.</p>"
               "<p><a href=\"https://%2\">%2</a></p>"
               "<p>Built with Qt %3, running on Qt %4.</p>")
        .arg(QString::fromLatin1(Settings::Version), QString::fromLatin1(Settings::CreditAddress),
             QStringLiteral(QT_VERSION_STR), QString::fromLatin1(qVersion()));
}

// Every connection uses the window as its context, so it ends when the window is destroyed; the
// returned actions belong to the menu.
THelpActions AddHelpMenu(QMenuBar* menuBar, QWidget* window) {
    QMenu* help = menuBar->addMenu(QApplication::translate("HelpMenu", "&Help"));
    THelpActions actions;
    actions.UserGuide = help->addAction(QApplication::translate("HelpMenu", "User &guide"));
    actions.UserGuide->setShortcut(QKeySequence::HelpContents);
    actions.UserGuide->setObjectName(QStringLiteral("ActionUserGuide"));
    QObject::connect(actions.UserGuide, &QAction::triggered, window,
                     [window] { ShowGuide(window); });
    help->addSeparator();
    actions.About = help->addAction(QApplication::translate("HelpMenu", "&About Graduator"));
    actions.About->setObjectName(QStringLiteral("ActionAbout"));
    QObject::connect(actions.About, &QAction::triggered, window, [window] {
        QMessageBox::about(window, QApplication::translate("HelpMenu", "About Graduator"),
                           AboutText());
    });
    actions.AboutQt = help->addAction(QApplication::translate("HelpMenu", "About &Qt"));
    actions.AboutQt->setObjectName(QStringLiteral("ActionAboutQt"));
    QObject::connect(actions.AboutQt, &QAction::triggered, window,
                     [window] { QMessageBox::aboutQt(window); });
    return actions;
}
