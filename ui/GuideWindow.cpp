// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/GuideWindow.h"

#include <QApplication>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

const char* TGuideWindow::Source = "qrc:/graduator/help/guide.md";

TGuideWindow::TGuideWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), Browser_(new QTextBrowser(this)) {
    setWindowTitle(QApplication::translate("GuideWindow", "Graduator user guide"));
    setObjectName(QStringLiteral("GuideWindow"));
    Browser_->setObjectName(QStringLiteral("GuideBrowser"));
    // Links to the web open in the desktop's browser; the guide's own pictures load inside.
    Browser_->setOpenExternalLinks(true);
    Browser_->setSource(QUrl(QString::fromLatin1(Source)), QTextDocument::MarkdownResource);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Browser_);
    resize(760, 820);
    // Closed from the keyboard as a dialog is.
    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_Escape), QKeySequence(QKeySequence::Close)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &QWidget::close);
}
