// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/HelpMenu.h"
#include "WindowTestSupport.h"
#include "engine/Settings.h"
#include "ui/GuideWindow.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Returns the first visible guide among the top-level windows, or nullptr. A guide that exists but
// is hidden counts as closed.
TGuideWindow* OpenGuide() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* guide = qobject_cast<TGuideWindow*>(widget); guide && guide->isVisible())
            return guide;
    return nullptr;
}

// Every picture the guide's text names, and whether the browser finds it.
std::vector<std::pair<QString, bool>> Pictures(QTextBrowser& browser) {
    std::vector<std::pair<QString, bool>> pictures;
    // Walks every fragment of every block, because pictures sit inside text blocks as
    // image-formatted fragments.
    for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            const QString name = format.toImageFormat().name();
            // The picture is resolved through the browser the same way it would be for display. It
            // counts as found only when a non-empty result comes back.
            const QVariant image = browser.loadResource(QTextDocument::ImageResource, QUrl(name));
            pictures.emplace_back(name, !image.isNull() && !image.toByteArray().isEmpty());
        }
    return pictures;
}

} // namespace

TEST(HelpMenu, F1ShowsTheGuideWithItsPictures) {
    TFormGraduator form;
    form.show();
    ASSERT_NE(form.HelpActions.UserGuide, nullptr);
    EXPECT_EQ(form.HelpActions.UserGuide->shortcut(), QKeySequence(Qt::Key_F1));
    // Triggering the action stands in for pressing F1, whose shortcut is checked just above.
    form.HelpActions.UserGuide->trigger();
    Settle();
    TGuideWindow* guide = OpenGuide();
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->Browser().toPlainText().startsWith(QStringLiteral("Graduator user guide")));
    const auto pictures = Pictures(*guide->findChild<QTextBrowser*>());
    // At least four pictures, each of which must be found by the browser.
    EXPECT_GE(pictures.size(), 4u);
    for (const auto& [name, loaded] : pictures)
        EXPECT_TRUE(loaded) << name.toStdString();
    // Asked again, the same window comes forward.
    form.HelpActions.UserGuide->trigger();
    Settle();
    EXPECT_EQ(OpenGuide(), guide);
    // Escape closes it, as it closes a dialog.
    guide->activateWindow();
    QTest::keyClick(guide, Qt::Key_Escape);
    Settle();
    EXPECT_EQ(OpenGuide(), nullptr);
}

TEST(HelpMenu, AboutNamesTheVersionTheLicenceTheAddressAndQt) {
    // The About text must name the version, the licence, the credit address and the running Qt
    // version.
    const QString text = AboutText();
    for (const QString& part :
         {QString::fromLatin1(Settings::Version), QStringLiteral("GNU General Public License"),
          QString::fromLatin1(Settings::CreditAddress), QString::fromLatin1(qVersion())})
        EXPECT_TRUE(text.contains(part)) << part.toStdString();
}
