// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/scale/ScaleChecks.h"
#include "engine/scale/ScaleWords.h"
#include "export/ExportOptions.h"

#include <QList>
#include <QString>

#include <optional>

// Where an option means something: in either geometry, only on the classic pixel grid (the
// image's own size), or only made to measure; a page's options need a page (pdf, or any format
// made to measure); the resolution is the pixels' (not dxf's).
enum class TOptionUse { Any, PixelGrid, Page, Resolution, MadeToMeasure };

// The formats an option applies to, as a set.
using TFormats = unsigned;
constexpr TFormats FormatBit(TExportFormat format) {
    return 1u << static_cast<unsigned>(format);
}
constexpr TFormats AllFormats = 0x1f;

// One option of the exporter: its name, the name of its value (none: a switch), its help, where
// it applies and the setting of the description it sets.
struct TOptionRow {
    // Reads the option's value (empty for a switch) into the options; throws EBadArgument.
    using TReader = void (*)(const QString& value, TExportOptions& options);

    const char* Name;
    const char* ValueName;
    const char* Help;
    TReader Read;
    TOptionUse Use;
    TFormats Formats;
    // Why the formats it leaves out have no use for it; none: it names those it applies to.
    const char* FormatReason;
    std::optional<TSetting> Setting;
    // Giving it makes the drawing made to measure.
    bool ImpliesMadeToMeasure;

    TOptionRow(const char* name, const char* valueName, const char* help, TReader read = nullptr,
               TOptionUse use = TOptionUse::Any, TFormats formats = AllFormats,
               const char* formatReason = nullptr, std::optional<TSetting> setting = std::nullopt,
               bool impliesMadeToMeasure = false)
        : Name(name), ValueName(valueName), Help(help), Read(read), Use(use), Formats(formats),
          FormatReason(formatReason), Setting(setting), ImpliesMadeToMeasure(impliesMadeToMeasure) {
    }
};

const QList<TOptionRow>& ExportOptionRows();

// The formats by the names the command line gives them.
const QList<TWord<TExportFormat>>& ExportFormatWords();

// Why an option means nothing to a drawing in this format and geometry: the image's size to a
// page or to the exact geometry, the page's options to a classic image, the made-to-measure
// settings to the classic drawing, which prints as it is. Empty: it applies.
QString WhyOptionDoesNotApply(const TOptionRow& row, TExportFormat format, bool madeToMeasure);

// Whether the option of this name applies, so that a dialog offers what the command line takes.
bool OptionApplies(const QString& name, TExportFormat format, bool madeToMeasure);

// The option that sets a setting, as the exporter's messages name it: "--div".
QString OptionOfSetting(TSetting setting);
