// SPDX-License-Identifier: GPL-3.0-or-later
#include "DiscardDevice.h"
#include "ExactFuzzCase.h"
#include "TraceFixture.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>

// DrawScale over random settings: it must either draw or fail with a clear English message, and
// sane settings must always draw. The suite runs a bounded, seeded sample; before a release run
// a longer one with GRADUATOR_FUZZ_COUNT=1000000 (and GRADUATOR_FUZZ_SEED to vary the sample).

namespace {

std::uint64_t FromEnvironment(const char* name, std::uint64_t fallback) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::strtoull(value, nullptr, 10) : fallback;
}

class SettingsGenerator {
public:
    explicit SettingsGenerator(std::uint64_t seed) : Random_(seed) {}

    // Any value of the type, with the interesting small values and extremes favoured.
    std::int32_t AnyInt32() {
        switch (Pick(4)) {
        case 0:
            return Between(-5, 5);
        case 1:
            return Between(-100000, 100000);
        case 2:
            return Pick(2) == 1 ? std::numeric_limits<std::int32_t>::max() - Between(0, 3)
                                : std::numeric_limits<std::int32_t>::min() + Between(0, 3);
        default:
            return static_cast<std::int32_t>(Random_());
        }
    }

    void Fill(TSextantScaleMaker& maker, bool sane) {
        maker.MirrorSextant = Pick(2) == 1;
        maker.PaintVernier = Pick(2) == 1;
        maker.CDSextant = Pick(2) == 1;
        if (sane) {
            maker.Width = Between(1, 20000);
            maker.Height = Between(1, 20000);
            const std::int32_t m = std::min(maker.Width, maker.Height);
            maker.Margin = Between(0, m / 10);
            maker.CenterRadius = Between(0, m / 5 + 1);
            maker.PixelsPerCm = Between(1, 1000);
            maker.InstrumentType = static_cast<TInstrumentType>(Between(0, 2));
            maker.DivPerDegree = Between(1, 60);
        } else {
            maker.Width = AnyInt32();
            maker.Height = AnyInt32();
            maker.Margin = AnyInt32();
            maker.CenterRadius = AnyInt32();
            maker.PixelsPerCm = AnyInt32();
            maker.InstrumentType = static_cast<TInstrumentType>(Between(0, 255));
            maker.DivPerDegree = Between(-5, 100);
        }
    }

private:
    std::mt19937_64 Random_;

    std::int32_t Between(std::int32_t low, std::int32_t high) {
        return std::uniform_int_distribution<std::int32_t>(low, high)(Random_);
    }
    int Pick(int n) { return Between(0, n - 1); }
};

// Draws on a recording canvas whose output is thrown away (only whether the drawing finishes
// matters here); returns the failure message, if any.
QString Draw(TSextantScaleMaker& maker) {
    DiscardDevice sink;
    QTextStream out(&sink);
    return DrawTrace(maker, out);
}

bool IsClearMessage(const QString& message) {
    static const QRegularExpression english(QStringLiteral("^[A-Z][A-Za-z0-9 ,.:()-]+$"));
    return english.match(message).hasMatch();
}

} // namespace

TEST(DrawScaleFuzz, AnySettingsDrawOrFailClearly) {
    const std::uint64_t count = FromEnvironment("GRADUATOR_FUZZ_COUNT", 3000);
    SettingsGenerator generator(FromEnvironment("GRADUATOR_FUZZ_SEED", 20261216));
    for (std::uint64_t n = 0; n < count; ++n) {
        TSextantScaleMaker maker;
        generator.Fill(maker, false);
        const QString failure = Draw(maker);
        if (!failure.isEmpty()) {
            ASSERT_TRUE(IsClearMessage(failure)) << "case " << n << ": " << failure.toStdString();
        }
    }
}

TEST(DrawScaleFuzz, SaneSettingsAlwaysDraw) {
    const std::uint64_t count = FromEnvironment("GRADUATOR_FUZZ_COUNT", 500);
    SettingsGenerator generator(FromEnvironment("GRADUATOR_FUZZ_SEED", 20261216) + 1);
    for (std::uint64_t n = 0; n < count; ++n) {
        TSextantScaleMaker maker;
        generator.Fill(maker, true);
        const QString failure = Draw(maker);
        ASSERT_TRUE(failure.isEmpty())
            << "case " << n << " (" << maker.Width << " x " << maker.Height << ", margin "
            << maker.Margin << ", ppcm " << maker.PixelsPerCm << ", D " << maker.DivPerDegree
            << "): " << failure.toStdString();
    }
}

// Made-to-measure descriptions read from random bytes, every setting of them within what the
// program allows or at its limits: each lays out and draws, or is refused in a sentence.
TEST(ExactScaleFuzz, AnyDescriptionDrawsOrFailsClearly) {
    const std::uint64_t count = FromEnvironment("GRADUATOR_FUZZ_COUNT", 200);
    std::mt19937_64 random(FromEnvironment("GRADUATOR_FUZZ_SEED", 20261216) + 2);
    std::uint64_t refused = 0;
    for (std::uint64_t n = 0; n < count; ++n) {
        std::uint8_t bytes[64];
        for (std::uint8_t& byte : bytes)
            byte = std::uint8_t(random());
        const QString refusal = DrawExactFuzzCase(bytes, sizeof bytes);
        refused += !refusal.isEmpty();
        ASSERT_TRUE(refusal.isEmpty() || IsClearRefusal(refusal))
            << "case " << n << ": " << refusal.toStdString();
    }
    EXPECT_LT(refused, count) << "nothing was drawn: the sample says nothing";
}
