// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLibrary>

#include <string>
#include <type_traits>

// A system library loaded at its first use rather than at every start, and its functions
// looked up by name, each typed by its own declaration in the library's header:
//     TLoadedLibrary library(QStringLiteral("cups"), 2);
//     decltype(&cupsLastError) lastError = nullptr;
//     library.Resolve(lastError, "cupsLastError");
// The library stays loaded for the rest of the process.
class TLoadedLibrary {
public:
    TLoadedLibrary(const QString& name, int version) : FLibrary(name, version) {
        if (!FLibrary.load())
            FFailure = FLibrary.errorString().toStdString();
    }

    template <typename Function> void Resolve(Function*& function, const char* name) {
        static_assert(std::is_function_v<Function>, "a library's function");
        function = nullptr;
        if (!FFailure.empty())
            return;
        function = reinterpret_cast<Function*>(FLibrary.resolve(name));
        if (function == nullptr)
            FFailure = FLibrary.errorString().toStdString();
    }

    // Why the library or one of the functions asked for could not be loaded; empty when all were.
    const std::string& Failure() const { return FFailure; }

private:
    QLibrary FLibrary;
    std::string FFailure;
};
