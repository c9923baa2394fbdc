// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <stdexcept>

// A failure to write the exported file (the drawing's own failures are EScaleError).
class EExportError : public std::runtime_error {
public:
    explicit EExportError(const QString& message) : std::runtime_error(message.toStdString()) {}
};
