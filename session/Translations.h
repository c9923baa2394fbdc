// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QTranslator;

// The languages the user's environment asks messages in, most wanted first, read as gettext
// reads them: the locale of messages is LC_ALL, else LC_MESSAGES, else LANG; LANGUAGE, a list
// such as "pt_BR:es", comes before it. A locale set to "C" or "POSIX" asks for the untranslated
// texts whatever LANGUAGE says, so that LC_ALL=C gives the output scripts and help2man expect;
// with no locale set at all, LANGUAGE still counts. Names come as "pt_BR", without encoding or
// modifier; "C" stands for the untranslated texts.
QStringList EnvironmentLanguages();

// The program's translations and Qt's own (the standard buttons and dialogs) for the first of
// the languages that has them, installed in the application for as long as this lives. A
// language of its own country is taken first, then the language alone, then the language of
// another country (pt_PT is shown pt_BR rather than English); English or "C" before any other
// keeps the untranslated texts.
class TTranslations {
public:
    explicit TTranslations(const QStringList& languages);
    ~TTranslations();
    TTranslations(const TTranslations&) = delete;
    TTranslations& operator=(const TTranslations&) = delete;

    // The language whose translations are in force ("de", "pt_BR"); empty for the untranslated
    // texts.
    const QString& Language() const { return Language_; }

    // The languages the program is translated into.
    static QStringList Available();

private:
    QString Language_;
    std::vector<std::unique_ptr<QTranslator>> Installed_;
};
