// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <dl_writer_ascii.h>

#include <string>

class QIODevice;

// dxflib's ASCII writer, writing into a device (the checked output file) instead of a file of
// its own, which dxflib flushes after every number: a write() each. Group codes and values
// come out byte for byte as dxflib writes them; the device gets them in pieces, the last at
// Flush or when the writer goes.
class TDxfDeviceWriter : public DL_WriterA {
public:
    explicit TDxfDeviceWriter(QIODevice& device);
    ~TDxfDeviceWriter() override;

    void Flush() const;

    void dxfReal(int gc, double value) const override;
    void dxfInt(int gc, int value) const override;
    void dxfHex(int gc, int value) const override;
    void dxfString(int gc, const char* value) const override;
    void dxfString(int gc, const std::string& value) const override;

private:
    QIODevice& Device_;
    // dxflib's writing calls are const.
    mutable std::string Pending_;

    void Write(int gc, const char* value, size_t length) const;
};
