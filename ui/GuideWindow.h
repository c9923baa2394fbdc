// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QTextBrowser;

// The user guide, with its pictures, as the program carries it: it needs no network and no
// installed documentation.
class TGuideWindow : public QWidget {
    Q_OBJECT
public:
    explicit TGuideWindow(QWidget* parent = nullptr);

    // Where the guide is read from, inside the program.
    static const char* Source;

    const QTextBrowser& Browser() const { return *Browser_; }

private:
    QTextBrowser* Browser_;
};
