// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIODevice>

// Swallows everything written to it, for drawings whose trace does not matter.
class DiscardDevice : public QIODevice {
public:
    DiscardDevice() { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 length) override { return length; }
};
