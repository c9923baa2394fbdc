// SPDX-License-Identifier: GPL-3.0-or-later
// The application every fuzz target needs before its first input: the drawings measure their
// labels in the real fonts, headless unless a platform is named.

#include <QGuiApplication>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}
