// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/DxfDeviceWriter.h"

#include <QIODevice>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

constexpr int Decimals = 16;
constexpr std::uint64_t DecimalScale = 10'000'000'000'000'000ULL; // 10^16
constexpr size_t BufferSize = 64 * 1024;

// The value to 16 decimals, rounded to nearest with ties to even, as printf's "%.16f" writes
// it: exactly, from the double's own binary digits, without the general formatter's work. A
// double below 2^53 is m * 2^e with e <= 0, so m * 10^16 (below 2^107) shifted right by -e,
// rounded, is the value in units of the 16th decimal. Larger values and the others go to the
// general formatter. Returns the end of what it wrote.
char* FixedSixteen(char* out, char* end, double value) {
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(value), &exponent);
    if (!std::isfinite(value) || exponent > 53)
        return std::to_chars(out, end, value, std::chars_format::fixed, Decimals).ptr;
    // |value| = mantissa * 2^(exponent - 53), the mantissa a whole number below 2^53.
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int shift = 53 - exponent;
    // GCC's 128-bit integers hold the product exactly.
    __extension__ typedef unsigned __int128 U128;
    const U128 scaled = U128(mantissa) * DecimalScale;
    U128 units = 0;
    if (shift == 0) {
        units = scaled;
    } else if (shift < 128) {
        units = scaled >> shift;
        const U128 rest = scaled - (units << shift);
        const U128 half = U128(1) << (shift - 1);
        if (rest > half || (rest == half && (units & 1) != 0))
            ++units;
    }
    if (std::signbit(value))
        *out++ = '-';
    std::uint64_t whole = std::uint64_t(units / DecimalScale);
    std::uint64_t decimals = std::uint64_t(units % DecimalScale);
    char digits[24];
    int count = 0;
    do {
        digits[count++] = char('0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    while (count > 0)
        *out++ = digits[--count];
    *out++ = '.';
    for (int k = Decimals - 1; k >= 0; --k) {
        out[k] = char('0' + decimals % 10);
        decimals /= 10;
    }
    return out + Decimals;
}

} // namespace

// dxflib's own file is given no name, so that it opens nothing.
TDxfDeviceWriter::TDxfDeviceWriter(QIODevice& device)
    : DL_WriterA("", DL_Codes::AC1015), Device_(device) {
    Pending_.reserve(BufferSize);
}

TDxfDeviceWriter::~TDxfDeviceWriter() {
    Flush();
}

void TDxfDeviceWriter::Flush() const {
    if (Pending_.empty())
        return;
    Device_.write(Pending_.data(), qint64(Pending_.size()));
    Pending_.clear();
}

// Sixteen decimals with the trailing zeros dropped, but for one after the point, whatever the
// locale.
void TDxfDeviceWriter::dxfReal(int gc, double value) const {
    char text[400];
    char* end = FixedSixteen(text, text + sizeof text, value);
    if (std::memchr(text, '.', size_t(end - text)) != nullptr) {
        while (end[-1] == '0')
            --end;
        if (end[-1] == '.')
            *end++ = '0';
    }
    Write(gc, text, size_t(end - text));
}

void TDxfDeviceWriter::dxfInt(int gc, int value) const {
    char text[16];
    const std::to_chars_result written = std::to_chars(text, text + sizeof text, value);
    Write(gc, text, size_t(written.ptr - text));
}

void TDxfDeviceWriter::dxfHex(int gc, int value) const {
    char text[16];
    const int length = std::snprintf(text, sizeof text, "%X", unsigned(value));
    Write(gc, text, size_t(length));
}

void TDxfDeviceWriter::dxfString(int gc, const char* value) const {
    Write(gc, value, std::strlen(value));
}

void TDxfDeviceWriter::dxfString(int gc, const std::string& value) const {
    Write(gc, value.data(), value.size());
}

// The group code right-aligned in three places, then the value, each on its line; gathered
// here and handed on in pieces of 64 KiB.
void TDxfDeviceWriter::Write(int gc, const char* value, size_t length) const {
    char code[16];
    const std::to_chars_result written = std::to_chars(code, code + sizeof code, gc);
    const size_t digits = size_t(written.ptr - code);
    if (digits < 3)
        Pending_.append(3 - digits, ' ');
    Pending_.append(code, digits);
    Pending_ += '\n';
    Pending_.append(value, length);
    Pending_ += '\n';
    if (Pending_.size() >= BufferSize)
        Flush();
}
