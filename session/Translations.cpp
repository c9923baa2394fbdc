// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// Where the build puts the program's catalogues, one graduator_LANGUAGE.qm each.
const QString CatalogueFolder = QStringLiteral(":/graduator/translations");

// "pt_BR.UTF-8@euro" and "pt-BR" are both pt_BR.
QString LanguageOfLocaleName(QString name) {
    name = name.section(QLatin1Char('@'), 0, 0).section(QLatin1Char('.'), 0, 0).trimmed();
    return name.replace(QLatin1Char('-'), QLatin1Char('_'));
}

bool Untranslated(const QString& language) {
    return language == QLatin1String("C") || language == QLatin1String("POSIX") ||
           language == QLatin1String("en") || language.startsWith(QLatin1String("en_"));
}

QString LanguageAlone(const QString& language) {
    return language.section(QLatin1Char('_'), 0, 0);
}

// The catalogue that serves a language: its own, the language's alone, or the same language
// of another country.
QString CatalogueLanguage(const QString& language, const QStringList& available) {
    if (available.contains(language))
        return language;
    const QString alone = LanguageAlone(language);
    if (available.contains(alone))
        return alone;
    for (const QString& other : available)
        if (LanguageAlone(other) == alone)
            return other;
    return {};
}

} // namespace

QStringList EnvironmentLanguages() {
    QString locale;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = qEnvironmentVariable(variable);
        if (!locale.isEmpty())
            break;
    }
    // Only the plain C locale says "untranslated"; C.UTF-8 is a locale like any other.
    if (locale == QLatin1String("C") || locale == QLatin1String("POSIX"))
        return {QStringLiteral("C")};
    const QString localeLanguage = LanguageOfLocaleName(locale);
    QStringList languages;
    for (const QString& entry :
         qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        languages << LanguageOfLocaleName(entry);
    if (!localeLanguage.isEmpty())
        languages << localeLanguage;
    languages.removeAll(QString());
    return languages;
}

QStringList TTranslations::Available() {
    QStringList languages;
    for (const QString& file : QDir(CatalogueFolder).entryList({QStringLiteral("graduator_*.qm")}))
        languages << file.mid(int(qstrlen("graduator_"))).chopped(int(qstrlen(".qm")));
    return languages;
}

TTranslations::TTranslations(const QStringList& languages) {
    const QStringList available = Available();
    for (const QString& language : languages) {
        if (Untranslated(language))
            return;
        const QString catalogue = CatalogueLanguage(language, available);
        if (catalogue.isEmpty())
            continue;
        auto own = std::make_unique<QTranslator>();
        if (!own->load(QStringLiteral("graduator_") + catalogue, CatalogueFolder))
            continue;
        Language_ = catalogue;
        // Qt's own texts (the standard buttons, the file and print dialogs) in the same
        // language, where the system has them.
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(QStringLiteral("qtbase_") + catalogue,
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt.get());
            Installed_.push_back(std::move(qt));
        }
        QCoreApplication::installTranslator(own.get());
        Installed_.push_back(std::move(own));
        return;
    }
}

TTranslations::~TTranslations() {
    for (const std::unique_ptr<QTranslator>& translator : Installed_)
        QCoreApplication::removeTranslator(translator.get());
}
