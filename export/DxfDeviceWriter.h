// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <dl_writer_ascii.h>

#include <string>

class QIODevice;

// dxflib's ASCII writer, writing into a device (the checked output file) instead of a file of
// its own, which dxflib flushes after every number: a write() each. Group codes and values
// come out byte for byte as dxflib writes them.
class TDxfDeviceWriter : public DL_WriterA {
public:
    explicit TDxfDeviceWriter(QIODevice& device);

    void dxfReal(int gc, double value) const override;
    void dxfInt(int gc, int value) const override;
    void dxfHex(int gc, int value) const override;
    void dxfString(int gc, const char* value) const override;
    void dxfString(int gc, const std::string& value) const override;

private:
    QIODevice& Device_;

    void Write(int gc, const std::string& value) const;
};
