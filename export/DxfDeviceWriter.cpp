// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/DxfDeviceWriter.h"

#include <QIODevice>

#include <charconv>
#include <cstdio>

// dxflib's own file is given no name, so that it opens nothing.
TDxfDeviceWriter::TDxfDeviceWriter(QIODevice& device)
    : DL_WriterA("", DL_Codes::AC1015), Device_(device) {}

// Sixteen decimals with the trailing zeros dropped, but for one after the point, whatever the
// locale.
void TDxfDeviceWriter::dxfReal(int gc, double value) const {
    char text[400];
    const std::to_chars_result written =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 16);
    std::string number(text, written.ec == std::errc() ? written.ptr : text);
    if (number.find('.') != std::string::npos) {
        number.erase(number.find_last_not_of('0') + 1);
        if (number.back() == '.')
            number += '0';
    }
    Write(gc, number);
}

void TDxfDeviceWriter::dxfInt(int gc, int value) const {
    Write(gc, std::to_string(value));
}

void TDxfDeviceWriter::dxfHex(int gc, int value) const {
    char text[16];
    std::snprintf(text, sizeof text, "%X", unsigned(value));
    Write(gc, text);
}

void TDxfDeviceWriter::dxfString(int gc, const char* value) const {
    Write(gc, value);
}

void TDxfDeviceWriter::dxfString(int gc, const std::string& value) const {
    Write(gc, value);
}

// The group code right-aligned in three places, then the value, each on its line.
void TDxfDeviceWriter::Write(int gc, const std::string& value) const {
    const std::string code = std::to_string(gc);
    std::string entry(code.size() < 3 ? 3 - code.size() : 0, ' ');
    entry += code + '\n' + value + '\n';
    Device_.write(entry.data(), qint64(entry.size()));
}
