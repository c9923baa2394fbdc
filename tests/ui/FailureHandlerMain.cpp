// SPDX-License-Identifier: GPL-3.0-or-later
// The failure handler lives in the application object, so these tests run under the program's
// own application class rather than the shared test main's.
#include "ui/GraduatorApplication.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TGraduatorApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
