// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/ExportArguments.h"

#include "export/ExportOptionTable.h"

#include <QCoreApplication>

#include <limits>

QString Quoted(const QString& text) {
    return QLatin1Char('"') + text + QLatin1Char('"');
}

int WholeNumberArgument(const QString& text, TSetting setting) {
    bool ok = false;
    // Surrounding spaces are dropped before parsing, and toInt refuses anything else, a fraction
    // such as "2.5" included; the refusal quotes the text as given, spaces and all.
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        throw EBadArgument(ValueRefusal(setting, Quoted(text), OptionOfSetting));
    return value;
}

double NumberArgument(const QString& text, TSetting setting) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok)
        throw EBadArgument(ValueRefusal(setting, Quoted(text), OptionOfSetting));
    return value;
}

bool SwitchArgument(const QString& option, const QString& text) {
    // Only the words on and off are accepted; any other text gets WordArgument's refusal naming
    // the option.
    const QList<TWord<bool>> words = {{true, "on"}, {false, "off"}};
    return WordArgument(option, text, words);
}

// A kind by name, or any 8-bit number as it stands, so that the engine's own check is reached.
TInstrumentType InstrumentArgument(const QString& text) {
    // A name is tried before a number, so a word never reaches the numeric parse.
    if (const std::optional<TInstrumentType> kind = ValueOfWord(InstrumentWords(), text))
        return *kind;
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    // The bound is TInstrumentType's own maximum: "-1" and "300" are refused here, while "7" is
    // passed on to the engine's check even when no kind is named for it.
    if (!ok || number < 0 || number > std::numeric_limits<TInstrumentType>::max())
        throw EBadArgument(
            QCoreApplication::translate("Exporter", "--instrument accepts %1, not %2")
                .arg(Alternatives(InstrumentWords(), QCoreApplication::translate(
                                                         "ScaleFile", "a number from 0 to 255")),
                     Quoted(text)));
    return static_cast<TInstrumentType>(number);
}

QPageSize::PageSizeId PaperArgument(const QString& text) {
    if (const std::optional<QPageSize::PageSizeId> paper = PaperOfName(text))
        return *paper;
    throw EBadArgument(
        QCoreApplication::translate(
            "Exporter",
            "--paper accepts a page size name such as A4, Letter, A3, A5, Legal or Tabloid, not %1")
            .arg(Quoted(text)));
}
