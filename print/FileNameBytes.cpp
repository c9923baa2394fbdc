// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/FileNameBytes.h"

namespace {

constexpr char16_t EscapeBase = 0xDC00;

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Length of the well-formed UTF-8 sequence at data[0], or 0 if there is none (overlong
// forms, surrogates and code points past U+10FFFF are not well formed).
int SequenceLength(const unsigned char* data, qsizetype available) {
    const unsigned char lead = data[0];
    if (lead < 0x80)
        return 1;
    int length = 0;
    unsigned char low = 0x80, high = 0xBF; // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else
        return 0;
    if (available < length || data[1] < low || data[1] > high)
        return 0;
    for (int i = 2; i < length; ++i)
        if (!IsContinuation(data[i]))
            return 0;
    return length;
}

bool IsEscapedByte(char16_t unit) {
    return unit >= EscapeBase + 0x80 && unit <= EscapeBase + 0xFF;
}

} // namespace

QString FileNameFromBytes(const QByteArray& bytes) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    QString name;
    qsizetype i = 0;
    while (i < bytes.size()) {
        const int length = SequenceLength(data + i, bytes.size() - i);
        if (length == 0) {
            name.append(QChar(char16_t(EscapeBase + data[i])));
            ++i;
            continue;
        }
        name.append(QString::fromUtf8(bytes.constData() + i, length));
        i += length;
    }
    return name;
}

QByteArray FileNameBytes(const QString& name) {
    QByteArray bytes;
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t unit = name.at(i).unicode();
        // A low surrogate right after a high one is half of an ordinary character.
        const bool paired = i > 0 && name.at(i - 1).isHighSurrogate();
        if (!IsEscapedByte(unit) || paired)
            continue;
        bytes.append(QStringView(name).mid(runStart, i - runStart).toUtf8());
        bytes.append(char(unit - EscapeBase));
        runStart = i + 1;
    }
    bytes.append(QStringView(name).mid(runStart).toUtf8());
    return bytes;
}
