// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/scale/ScaleFile.h"

#include "engine/scale/ScaleWords.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <functional>
#include <limits>

namespace {

// A value of the wrong kind; the reader adds the file's name.
class EBadValue : public std::runtime_error {
public:
    // Carries only the key's complaint; ReadScaleFileText catches it and rethrows it through
    // Damaged with the file's name in front.
    explicit EBadValue(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// A value as a refusal quotes it. Doubles get 17 significant digits so that a near-whole number
// such as 2.0000000001, which WholeNumber refuses, does not read as "2" in its own refusal. Lists
// and objects are named, not printed.
QString Shown(const QJsonValue& value) {
    if (value.isString())
        return QLatin1Char('"') + value.toString() + QLatin1Char('"');
    if (value.isNull())
        return QStringLiteral("null");
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 17);
    return value.isArray() ? QCoreApplication::translate("ScaleFile", "a list")
                           : QCoreApplication::translate("ScaleFile", "an object");
}

// Always throws, so Word, Instrument and Paper may end without a return after calling it.
[[noreturn]] void Refuse(const char* key, const QString& expected, const QJsonValue& value) {
    throw EBadValue(QCoreApplication::translate("ScaleFile", "\"%1\" must be %2, not %3")
                        .arg(QLatin1String(key), expected, Shown(value)));
}

// Takes only JSON booleans: neither 0 and 1 nor the strings "true" and "false".
bool Switch(const char* key, const QJsonValue& value) {
    if (!value.isBool())
        Refuse(key, QCoreApplication::translate("ScaleFile", "true or false"), value);
    return value.toBool();
}

double Number(const char* key, const QJsonValue& value) {
    if (!value.isDouble())
        Refuse(key, QCoreApplication::translate("ScaleFile", "a number"), value);
    return value.toDouble();
}

// Accepts a double with no fraction whose size fits an int, so 3.0 gives 3 while 2.5 and 3e10 are
// refused. The bound is symmetric, so the lowest int is refused too.
int WholeNumber(const char* key, const QJsonValue& value) {
    // Anything but a number is refused as a fraction would be.
    const double number = value.isDouble() ? value.toDouble() : 0.5;
    if (number != std::rint(number) || std::abs(number) > std::numeric_limits<int>::max())
        Refuse(key, QCoreApplication::translate("ScaleFile", "a whole number"), value);
    return static_cast<int>(number);
}

// Accepted only when the value is a string and one of the words matches it; otherwise the refusal
// lists the words' alternatives.
template <typename T>
T Word(const char* key, const QList<TWord<T>>& words, const QJsonValue& value) {
    if (const std::optional<T> chosen = ValueOfWord(words, value.toString());
        value.isString() && chosen)
        return *chosen;
    Refuse(key, Alternatives(words), value);
}

// A number, or a word that stands for "none" (the fit, the instrument's arc, the default).
template <typename T>
std::optional<T> NumberOrNone(const char* key, const char* none, const QJsonValue& value,
                              T (*read)(const char*, const QJsonValue&)) {
    // The none word gives nullopt and any other string is refused. A number goes on to the reader,
    // which applies its own test: with WholeNumber, an image margin of 12.5 is refused as "a whole
    // number", not as "a number or "auto"".
    if (value.isString() && value.toString() == QLatin1String(none))
        return std::nullopt;
    if (!value.isDouble())
        Refuse(
            key,
            QCoreApplication::translate("ScaleFile", "a number or \"%1\"").arg(QLatin1String(none)),
            value);
    return read(key, value);
}

// The writer's counterpart of NumberOrNone: unset writes the word, so reading the file back gives
// nullopt again.
template <typename T> QJsonValue NumberOrWord(const std::optional<T>& number, const char* none) {
    return number ? QJsonValue(*number) : QJsonValue(QLatin1String(none));
}

// A preset's name when the instrument has one, else its bare number, which Instrument reads back.
QJsonValue InstrumentValue(TInstrumentType type) {
    const QString word = WordOf(InstrumentWords(), type);
    return word.isEmpty() ? QJsonValue(int{type}) : QJsonValue(word);
}

// A preset's name, or its number as the command line takes it, so that the engine's own check
// names an instrument it cannot draw.
TInstrumentType Instrument(const char* key, const QJsonValue& value) {
    // A number must be whole, or WholeNumber refuses it in its own words, and it must fit
    // TInstrumentType; one that is whole but out of range falls through to the refusal below.
    if (value.isDouble()) {
        const int number = WholeNumber(key, value);
        if (number >= 0 && number <= std::numeric_limits<TInstrumentType>::max())
            return static_cast<TInstrumentType>(number);
    } else if (const auto preset = ValueOfWord(InstrumentWords(), value.toString()); preset)
        return *preset;
    Refuse(key,
           Alternatives(InstrumentWords(),
                        QCoreApplication::translate("ScaleFile", "a number from 0 to 255")),
           value);
}

// Any string QColor can parse is taken, so colour names work as well as hex forms; a value that is
// no string is refused.
QColor Colour(const char* key, const QJsonValue& value) {
    const QColor colour(value.toString());
    if (!value.isString() || !colour.isValid())
        Refuse(key, QCoreApplication::translate("ScaleFile", "a colour such as \"#000000\""),
               value);
    return colour;
}

QPageSize::PageSizeId Paper(const char* key, const QJsonValue& value) {
    if (const auto paper = PaperOfName(value.toString()); value.isString() && paper)
        return *paper;
    Refuse(
        key,
        QCoreApplication::translate("ScaleFile", "a page size name such as \"A4\" or \"Letter\""),
        value);
}

// Makes the drum present with default settings if it is absent, keeping any drum already there,
// and returns it for a setting to write.
TDrumSettings& DrumOf(TScaleDescription& d) {
    if (!d.Exact.Drum)
        d.Exact.Drum.emplace();
    return *d.Exact.Drum;
}

// One key of the file: how a description gives its value and takes it back.
struct TKey {
    // Name is both the JSON key and the key a refusal names. Value gives what the file writes;
    // Take checks a file value, throws EBadValue on a bad one, and stores it.
    const char* Name;
    std::function<QJsonValue(const TScaleDescription&)> Value;
    std::function<void(const char*, const QJsonValue&, TScaleDescription&)> Take;
};

// The keys in the order a file lists them. The drum's size and vernier follow the drum's
// switch, which is read first.
const QList<TKey>& Keys() {
    using D = TScaleDescription;
    using V = QJsonValue;
    // Built once. Both writing and reading walk this order, whatever order a file lists its keys
    // in, so "drum" is always taken before "drum diameter mm" and "drum vernier".
    static const QList<TKey> keys = {
        {"instrument", [](const D& d) { return InstrumentValue(d.Scale.InstrumentType); },
         [](const char* k, const V& v, D& d) { d.Scale.InstrumentType = Instrument(k, v); }},
        {"mirror", [](const D& d) { return V(d.Scale.MirrorSextant); },
         [](const char* k, const V& v, D& d) { d.Scale.MirrorSextant = Switch(k, v); }},
        {"vernier", [](const D& d) { return V(d.Scale.PaintVernier); },
         [](const char* k, const V& v, D& d) { d.Scale.PaintVernier = Switch(k, v); }},
        {"divisions per degree", [](const D& d) { return V(int{d.Scale.DivPerDegree}); },
         [](const char* k, const V& v, D& d) { d.Scale.DivPerDegree = WholeNumber(k, v); }},
        {"CD layout", [](const D& d) { return V(d.Scale.CDSextant); },
         [](const char* k, const V& v, D& d) { d.Scale.CDSextant = Switch(k, v); }},
        {"font", [](const D& d) { return V(d.Font.Name); },
         [](const char* k, const V& v, D& d) {
             // Any string is taken as a face name; only a non-string is refused.
             if (!v.isString())
                 Refuse(k, QCoreApplication::translate("ScaleFile", "a face name"), v);
             d.Font.Name = v.toString();
         }},
        {"font size", [](const D& d) { return V(d.Font.Size); },
         [](const char* k, const V& v, D& d) { d.Font.Size = WholeNumber(k, v); }},
        {"bold", [](const D& d) { return V(d.Font.Bold); },
         [](const char* k, const V& v, D& d) { d.Font.Bold = Switch(k, v); }},
        {"italic", [](const D& d) { return V(d.Font.Italic); },
         [](const char* k, const V& v, D& d) { d.Font.Italic = Switch(k, v); }},
        {"underline", [](const D& d) { return V(d.Font.Underline); },
         [](const char* k, const V& v, D& d) { d.Font.Underline = Switch(k, v); }},
        {"strikeout", [](const D& d) { return V(d.Font.StrikeOut); },
         [](const char* k, const V& v, D& d) { d.Font.StrikeOut = Switch(k, v); }},
        {"colour",
         [](const D& d) {
             // Writes #RRGGBB for an opaque colour and #AARRGGBB otherwise, so alpha appears only
             // when it carries something.
             return V(
                 d.Font.Color.name(d.Font.Color.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb));
         },
         [](const char* k, const V& v, D& d) { d.Font.Color = Colour(k, v); }},
        {"geometry",
         [](const D& d) {
             return V(d.MadeToMeasure() ? QStringLiteral("made to measure")
                                        : QStringLiteral("classic"));
         },
         [](const char* k, const V& v, D& d) {
             // Only these two words are accepted, and they match what the writer above writes.
             const QList<TWord<TGeometry>> words = {{TGeometry::Classic, "classic"},
                                                    {TGeometry::MadeToMeasure, "made to measure"}};
             d.Geometry = Word(k, words, v);
         }},
        {"radius mm", [](const D& d) { return NumberOrWord(d.Exact.RadiusMm, "fit"); },
         [](const char* k, const V& v, D& d) {
             // "fit" stands for an unset radius, written back as "fit".
             d.Exact.RadiusMm = NumberOrNone(k, "fit", v, Number);
         }},
        {"line width mm", [](const D& d) { return V(d.Exact.LineWidthMm); },
         [](const char* k, const V& v, D& d) { d.Exact.LineWidthMm = Number(k, v); }},
        {"text", [](const D& d) { return V(WordOf(TextModeWords(), d.Exact.TextMode)); },
         [](const char* k, const V& v, D& d) { d.Exact.TextMode = Word(k, TextModeWords(), v); }},
        {"check ruler", [](const D& d) { return V(d.Exact.CheckRuler); },
         [](const char* k, const V& v, D& d) { d.Exact.CheckRuler = Switch(k, v); }},
        {"classic check ruler", [](const D& d) { return V(d.Scale.CheckRuler); },
         [](const char* k, const V& v, D& d) { d.Scale.CheckRuler = Switch(k, v); }},
        {"tile", [](const D& d) { return V(d.Exact.Tile); },
         [](const char* k, const V& v, D& d) { d.Exact.Tile = Switch(k, v); }},
        {"printer correction x", [](const D& d) { return V(d.Exact.Correction.X); },
         [](const char* k, const V& v, D& d) { d.Exact.Correction.X = Number(k, v); }},
        {"printer correction y", [](const D& d) { return V(d.Exact.Correction.Y); },
         [](const char* k, const V& v, D& d) { d.Exact.Correction.Y = Number(k, v); }},
        {"arc degrees",
         [](const D& d) {
             // An arc of 0 stands for the instrument's own arc and is written as "instrument".
             // Reading "instrument" stores 0 again through value_or, so a file with 0 reads the
             // same.
             const double arc = d.Exact.Design.ArcDeg;
             return arc == 0 ? V(QStringLiteral("instrument")) : V(arc);
         },
         [](const char* k, const V& v, D& d) {
             d.Exact.Design.ArcDeg = NumberOrNone(k, "instrument", v, Number).value_or(0);
         }},
        {"vernier step seconds", [](const D& d) { return V(d.Exact.Design.VernierStepSeconds); },
         [](const char* k, const V& v, D& d) {
             d.Exact.Design.VernierStepSeconds = WholeNumber(k, v);
         }},
        {"drum", [](const D& d) { return V(d.Exact.Drum.has_value()); },
         [](const char* k, const V& v, D& d) {
             // Switching the drum on keeps a drum already present; switching it off drops its
             // settings.
             if (Switch(k, v))
                 DrumOf(d);
             else
                 d.Exact.Drum.reset();
         }},
        {"drum diameter mm",
         [](const D& d) { return V(d.Exact.Drum.value_or(TDrumSettings{}).DiameterMm); },
         [](const char* k, const V& v, D& d) {
             // The diameter is checked even when the drum is off, so a bad one is refused either
             // way, but it is stored only on a present drum. An absent drum still writes the
             // default drum's numbers, so the file always holds a diameter.
             const double diameter = Number(k, v);
             if (d.Exact.Drum)
                 DrumOf(d).DiameterMm = diameter;
         }},
        {"drum vernier",
         [](const D& d) {
             return V(WordOf(DrumVernierWords(),
                             d.Exact.Drum.value_or(TDrumSettings{}).VernierDivisions));
         },
         [](const char* k, const V& v, D& d) {
             // Same as the diameter: always checked, stored only when the drum is present.
             const int divisions = Word(k, DrumVernierWords(), v);
             if (d.Exact.Drum)
                 DrumOf(d).VernierDivisions = divisions;
         }},
        {"paper", [](const D& d) { return V(QPageSize::key(d.Paper)); },
         [](const char* k, const V& v, D& d) { d.Paper = Paper(k, v); }},
        {"orientation", [](const D& d) { return V(WordOf(OrientationWords(), d.Orientation)); },
         [](const char* k, const V& v, D& d) { d.Orientation = Word(k, OrientationWords(), v); }},
        {"image width", [](const D& d) { return V(d.Image.Width); },
         [](const char* k, const V& v, D& d) { d.Image.Width = WholeNumber(k, v); }},
        {"image height", [](const D& d) { return V(d.Image.Height); },
         [](const char* k, const V& v, D& d) { d.Image.Height = WholeNumber(k, v); }},
        {"image margin", [](const D& d) { return NumberOrWord(d.Image.Margin, "auto"); },
         [](const char* k, const V& v, D& d) {
             // A margin must be whole; "auto" leaves it to MarginInForce.
             d.Image.Margin = NumberOrNone(k, "auto", v, WholeNumber);
         }},
        {"image centre radius",
         [](const D& d) { return NumberOrWord(d.Image.CentreRadius, "auto"); },
         [](const char* k, const V& v, D& d) {
             d.Image.CentreRadius = NumberOrNone(k, "auto", v, WholeNumber);
         }},
        {"resolution dpi", [](const D& d) { return NumberOrWord(d.Dpi, "auto"); },
         [](const char* k, const V& v, D& d) { d.Dpi = NumberOrNone(k, "auto", v, WholeNumber); }},
    };
    return keys;
}

// Format and version stand outside Keys: they are written first, checked before any setting, and
// counted as known keys.
const QString FormatKey = QStringLiteral("format");
const QString VersionKey = QStringLiteral("version");

// Every message about a damaged file starts with the file's name.
[[noreturn]] void Damaged(const QString& fileName, const QString& what) {
    throw EScaleFileError(
        QCoreApplication::translate("ScaleFile", "%1 is damaged: %2").arg(fileName, what));
}

// Removes the mark's three bytes before parsing, so a reported byte offset counts from the text
// after the mark.
QJsonObject ObjectOf(QByteArray text, const QString& fileName) {
    // Some editors start a UTF-8 file with a byte order mark, which JSON does not allow.
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    // Qt reports where parsing stopped; the message gives the reason and that offset.
    if (error.error != QJsonParseError::NoError)
        Damaged(fileName, QCoreApplication::translate("ScaleFile", "%1 at byte %2")
                              .arg(error.errorString())
                              .arg(error.offset));
    // Valid JSON that is not an object, such as a list, is refused as holding no settings.
    if (!document.isObject())
        throw EScaleFileError(
            QCoreApplication::translate("ScaleFile",
                                        "%1 is not a Graduator scale file: it holds no settings")
                .arg(fileName));
    return document.object();
}

// The format must be the string ScaleFile::Format itself; any other value, or none, means the file
// is no scale file.
void CheckFormatAndVersion(const QJsonObject& object, const QString& fileName) {
    const QJsonValue format = object.value(FormatKey);
    if (format.toString() != ScaleFile::Format)
        throw EScaleFileError(
            QCoreApplication::translate(
                "ScaleFile", "%1 is not a Graduator scale file: its \"format\" is %2, not \"%3\"")
                .arg(fileName,
                     format.isUndefined() ? QCoreApplication::translate("ScaleFile", "missing")
                                          : Shown(format),
                     ScaleFile::Format));
    const QJsonValue version = object.value(VersionKey);
    // The version must be a whole number of at least 1: 1.5, 0 or "1" mark the file as damaged.
    // Only a whole version above ScaleFile::Version gets the distinct advice to open it with a
    // newer program; older versions are read with the same keys.
    if (!version.isDouble() || version.toDouble() != std::rint(version.toDouble()) ||
        version.toDouble() < 1)
        Damaged(fileName,
                QCoreApplication::translate("ScaleFile",
                                            "its \"version\" is %1, not a whole number from 1")
                    .arg(version.isUndefined() ? QCoreApplication::translate("ScaleFile", "missing")
                                               : Shown(version)));
    if (version.toDouble() > ScaleFile::Version)
        throw EScaleFileError(
            QCoreApplication::translate(
                "ScaleFile", "%1 is a scale file of version %2, newer than this Graduator reads "
                             "(version %3): open it with a newer Graduator")
                .arg(fileName)
                .arg(version.toDouble())
                .arg(ScaleFile::Version));
}

} // namespace

// QJsonDocument serialises only arrays and objects, so the json lambda wraps a value in a
// one-element compact array and cuts off the brackets: "font" becomes ["font"] and then "font",
// quotes kept. Every line but the last ends with a comma.
QByteArray ScaleFileText(const TScaleDescription& description) {
    // QJsonObject sorts its keys; the file lists them as the settings go, for a reader.
    QByteArray text = "{\n";
    const auto json = [](const QJsonValue& value) {
        const QByteArray list = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
        return list.mid(1, list.size() - 2);
    };
    const auto line = [&](const QString& key, const QJsonValue& value, bool last) {
        text += "    " + json(key) + ": " + json(value) + (last ? "\n" : ",\n");
    };
    // Format and version always open the file, ahead of the settings in Keys order.
    line(FormatKey, ScaleFile::Format, false);
    line(VersionKey, ScaleFile::Version, false);
    const QList<TKey>& keys = Keys();
    for (int k = 0; k < keys.size(); ++k)
        line(QLatin1String(keys[k].Name), keys[k].Value(description), k + 1 == keys.size());
    return text + "}\n";
}

// The description starts from its defaults, so a key the file lacks keeps its default value. Keys
// are read in Keys order, and the first bad value ends the reading as a damaged file.
TScaleFileContents ReadScaleFileText(const QByteArray& text, const QString& fileName) {
    const QJsonObject object = ObjectOf(text, fileName);
    CheckFormatAndVersion(object, fileName);
    TScaleFileContents contents;
    for (const TKey& key : Keys()) {
        const QJsonValue value = object.value(QLatin1String(key.Name));
        if (value.isUndefined())
            continue;
        try {
            key.Take(key.Name, value, contents.Description);
        } catch (const EBadValue& e) {
            Damaged(fileName, QString::fromStdString(e.what()));
        }
    }
    // Unknown keys are not refused: each one adds a warning and is otherwise ignored.
    for (const QString& name : object.keys()) {
        const bool known = name == FormatKey || name == VersionKey ||
                           std::any_of(Keys().begin(), Keys().end(), [&name](const TKey& key) {
                               return name == QLatin1String(key.Name);
                           });
        if (!known)
            contents.Warnings << QCoreApplication::translate(
                                     "ScaleFile", "%1: the setting \"%2\" is unknown and ignored")
                                     .arg(fileName, name);
    }
    return contents;
}

TScaleFileContents ReadScaleFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EScaleFileError(QCoreApplication::translate("ScaleFile", "Cannot read %1: %2")
                                  .arg(path, file.errorString()));
    // Reads at most one byte beyond the limit, so a larger file is caught without being read
    // whole: a file of exactly MaximumBytes passes and one byte more is refused.
    const QByteArray text = file.read(ScaleFile::MaximumBytes + 1);
    if (file.error() != QFileDevice::NoError)
        throw EScaleFileError(QCoreApplication::translate("ScaleFile", "Cannot read %1: %2")
                                  .arg(path, file.errorString()));
    if (text.size() > ScaleFile::MaximumBytes)
        throw EScaleFileError(
            QCoreApplication::translate(
                "ScaleFile", "%1 is not a Graduator scale file: it is larger than %2 bytes")
                .arg(path)
                .arg(ScaleFile::MaximumBytes));
    // The path serves as the file's name in every message the reader gives.
    return ReadScaleFileText(text, path);
}
