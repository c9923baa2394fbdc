// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/DxfDeviceWriter.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// The same entries through dxflib's own writer, into its file, and through the device writer.
void WriteEntries(const DL_WriterA& out) {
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

// What dxflib's own writer writes into its file, and what the device writer writes.
std::pair<std::string, std::string>
BothWriters(const std::function<void(const DL_WriterA&)>& write) {
    QTemporaryDir dir;
    const QString path = dir.filePath("dxflib.dxf");
    {
        const DL_WriterA own(QFile::encodeName(path).constData(), DL_Codes::AC1015);
        write(own);
    }
    QFile written(path);
    if (!written.open(QIODevice::ReadOnly))
        return {};
    QBuffer device;
    device.open(QIODevice::WriteOnly);
    {
        const TDxfDeviceWriter writer(device);
        write(writer);
    }
    return {written.readAll().toStdString(), device.data().toStdString()};
}

TEST(DxfDeviceWriter, WritesWhatDxflibWrites) {
    const auto [expected, written] = BothWriters(WriteEntries);
    ASSERT_GT(expected.size(), 100u);
    EXPECT_EQ(written, expected);
}

// Every number as dxflib writes it, digit for digit: a seeded sample of every magnitude a
// drawing has and beyond, the halfway cases of the 16th decimal (a double of 17 decimals
// ending in 5 rounds to the even digit), the neighbours of round numbers, the smallest ones.
TEST(DxfDeviceWriter, WritesEveryNumberAsDxflibDoes) {
    std::vector<double> values = {std::ldexp(1.0, -17),
                                  3 * std::ldexp(1.0, -17),
                                  5 * std::ldexp(1.0, -17),
                                  std::ldexp(1.0, -54),
                                  std::ldexp(1.0, 52) + 0.5,
                                  std::ldexp(1.0, 53) - 1,
                                  std::ldexp(1.0, 53),
                                  std::ldexp(1.0, 60),
                                  4.9e-324,
                                  1e20,
                                  2.2250738585072014e-308,
                                  0.05,
                                  0.15,
                                  0.25,
                                  0.35};
    for (const double round : {0.1, 1.0, 10.0, 297.0, 1e-16, 5e-17})
        for (const double toward : {0.0, 1e9})
            values.push_back(std::nextafter(round, toward));
    std::mt19937_64 random(20261217);
    std::uniform_real_distribution<double> exponent(-60, 60);
    std::uniform_real_distribution<double> unit(-1, 1);
    for (int k = 0; k < 20000; ++k)
        values.push_back(unit(random) * std::pow(2.0, exponent(random)));
    for (int k = 0; k < 5000; ++k)
        values.push_back(std::ldexp(double(random() % 2000000) - 1000000, -int(random() % 24)));
    const auto [expected, written] = BothWriters([&](const DL_WriterA& out) {
        for (const double value : values)
            out.dxfReal(10, value);
    });
    ASSERT_FALSE(expected.empty());
    if (written == expected)
        return;
    // The first number that differs.
    const size_t at =
        std::mismatch(written.begin(), written.end(), expected.begin()).first - written.begin();
    const size_t before = expected.rfind(" 10\n", at);
    const size_t line = before == std::string::npos ? 0 : before;
    ADD_FAILURE() << "dxflib writes " << expected.substr(line, 40) << ", the writer "
                  << written.substr(line, 40);
}

} // namespace
