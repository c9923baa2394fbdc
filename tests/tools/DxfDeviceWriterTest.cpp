// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/DxfDeviceWriter.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The same entries through dxflib's own writer, into its file, and through the device writer.
void WriteEntries(const DL_WriterA& out) {
    // Signed zero, tiny and huge exponents, and fractions needing many digits, so the device
    // writer's number formatting must match dxflib's byte for byte.
    for (const double value : {0.0, -0.0, 1.0, -1.0, 0.5, 0.1, 2.5, 1e-7, 1e-17, -3.25e-5, 1e20,
                               123456789.123456789, 288.47222222222222854, 210.0 / 3})
        out.dxfReal(10, value);
    for (const int value : {0, 1, -1, 12345, -2147483647})
        out.dxfInt(70, value);
    for (const int value : {0, 255, 0x3D, -1})
        out.dxfHex(5, value);
    out.dxfString(0, "LINE");
    out.dxfString(1000, std::string("a b"));
    out.dxfBool(290, true);
    out.dxfReal(1040, 0.25);
    out.coord(10, 9.1, 286.472);
    out.sectionEnd();
    out.dxfEOF();
}

TEST(DxfDeviceWriter, WritesWhatDxflibWrites) {
    QTemporaryDir dir;
    const QString path = dir.filePath("dxflib.dxf");
    {
        const DL_WriterA own(QFile::encodeName(path).constData(), DL_Codes::AC1015);
        WriteEntries(own);
    }
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray expected = written.readAll();
    // Keeps an empty or failed dxflib write from making the byte comparison below pass trivially.
    ASSERT_GT(expected.size(), 100);

    QBuffer device;
    device.open(QIODevice::WriteOnly);
    WriteEntries(TDxfDeviceWriter(device));
    EXPECT_EQ(device.data().toStdString(), expected.toStdString());
}

} // namespace
