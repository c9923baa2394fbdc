// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowTestSupport.h"
#include "session/Translations.h"
#include "ui/MadeToMeasureDialog.h"
#include "ui/RadiusDialog.h"

#include <QDialogButtonBox>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Collects the texts of the menu bar's top-level entries with their ampersands, so titles compare
// as "&Datei" rather than "Datei".
QStringList MenuTitles(const TFormGraduator& form) {
    QStringList titles;
    for (const QAction* action : form.MenuBar->actions())
        titles << action->text();
    return titles;
}

// The letter after the "&" of a menu's entries.
QChar Mnemonic(const QString& text) {
    // Only the first ampersand counts, and the letter is lowered so that "&F" and "&f" clash; no
    // ampersand, or one at the very end, gives a null QChar, which the caller reports as a missing
    // mnemonic. For "E&xibir" the ampersand is at index 1 and the result is 'x'.
    const int at = text.indexOf(QLatin1Char('&'));
    return at >= 0 && at + 1 < text.size() ? text.at(at + 1).toLower() : QChar();
}

// Each menu's entries (the menu bar's titles too) with mnemonics that differ.
void ExpectDistinctMnemonics(const QList<QAction*>& actions, const QString& where) {
    // Each letter seen so far at this level, mapped to the entry that took it, so a clash can name
    // both entries.
    QMap<QChar, QString> taken;
    for (const QAction* action : actions) {
        // Separators and entries without text carry no mnemonic and are skipped.
        if (action->isSeparator() || action->text().isEmpty())
            continue;
        const QChar letter = Mnemonic(action->text());
        EXPECT_FALSE(letter.isNull())
            << where.toStdString() << ": " << action->text().toStdString();
        EXPECT_FALSE(taken.contains(letter))
            << where.toStdString() << ": " << action->text().toStdString() << " and "
            << taken.value(letter).toStdString();
        taken.insert(letter, action->text());
        // A submenu is checked with a fresh map, since a letter only has to differ among entries
        // of the same menu; the submenu's own text names it in failures.
        if (action->menu())
            ExpectDistinctMnemonics(action->menu()->actions(), action->text());
    }
}

QString CancelText(const QDialog& dialog) {
    const auto* buttons = dialog.findChild<QDialogButtonBox*>();
    // A dialog without a button box gives an empty string, so the comparison fails rather than the
    // lookup.
    return buttons ? buttons->button(QDialogButtonBox::Cancel)->text() : QString();
}

// The locale variables as the test found them, put back when it ends.
class TLocaleEnvironment {
public:
    TLocaleEnvironment() {
        // Kept_ is filled in the order of Names, which the destructor relies on to pair each saved
        // value with its variable.
        for (const char* name : Names)
            Kept_.push_back(qgetenv(name));
    }
    ~TLocaleEnvironment() {
        for (size_t k = 0; k < std::size(Names); ++k)
            qputenv(Names[k], Kept_[k]);
    }
    void Set(const char* language, const char* all, const char* messages, const char* lang) {
        // The four values are taken in the order of Names, so each case's columns line up with
        // LANGUAGE, LC_ALL, LC_MESSAGES and LANG.
        const char* values[] = {language, all, messages, lang};
        for (size_t k = 0; k < std::size(Names); ++k)
            qputenv(Names[k], values[k]);
    }

private:
    // Listed in gettext's order of precedence.
    static constexpr const char* Names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<QByteArray> Kept_;
};

} // namespace

TEST(Translations, TheWindowUnderAGermanAndABrazilianLocale) {
    const struct {
        const char* Language;
        QStringList Menus;
        QString RadiusTitle;
        QString SettingsTitle;
        QString Cancel;
        QString Refusal;
        // Only a fragment of the page's corner note, so the numbers around it stay out of the
        // comparison.
        QString Band;
    } languages[] = {
        {"de",
         {"&Datei", "&Skala", "&Ansicht", "&Hilfe"},
         "Radius",
         "Einstellungen nach Maß",
         "Abbrechen",
         "Linienbreite (mm) nimmt eine Länge in Millimetern von 0.01 bis 2, nicht 5",
         " mm — Skalenband — "},
        {"pt_BR",
         {"&Arquivo", "&Escala", "E&xibir", "Aj&uda"},
         "Raio",
         "Configurações sob medida",
         "Cancelar",
         "largura de linha (mm) aceita um comprimento em milímetros de 0.01 a 2, não 5",
         " mm — faixa — "},
    };
    for (const auto& language : languages) {
        SCOPED_TRACE(language.Language);
        // The window is built after the translations, so its texts are translated when they are
        // made; the language holds while this object lives.
        const TTranslations translations({QString::fromLatin1(language.Language)});
        // If the catalogue did not load, every later check would fail for the same reason, so this
        // language stops here.
        ASSERT_EQ(translations.Language(), QString::fromLatin1(language.Language));
        TFormGraduator form;
        for (const QString& menu : language.Menus)
            EXPECT_TRUE(MenuTitles(form).contains(menu))
                << MenuTitles(form).join(' ').toStdString();
        // The captions of the classic window's design stay as they were, in the menus too.
        EXPECT_EQ(form.ActionPrint->text(), "&Print scale");
        EXPECT_EQ(form.ActionCalibrate->text(), "&Calibrate printer\u2026");
        EXPECT_EQ(form.windowTitle(), "Graduator");
        EXPECT_EQ(form.BPrint->text(), "Print scale");
        EXPECT_EQ(form.BFont->text(), "Font..");

        const TRadiusDialog radius(std::nullopt, 100.0, &form);
        EXPECT_EQ(radius.windowTitle(), language.RadiusTitle);
        // Qt's own buttons, in the same language.
        EXPECT_EQ(CancelText(radius), language.Cancel);
        const TMadeToMeasureDialog settings(form.Scale(), &form);
        EXPECT_EQ(settings.windowTitle(), language.SettingsTitle);
        // The checks give their reasons in the language too.
        TScaleDescription wide = form.Scale();
        // 5 mm lies outside the 0.01 to 2 named in the expected refusal, so the first refusal is
        // the one about the line width.
        wide.Exact.LineWidthMm = 5;
        // value(0) gives an empty string when there is no refusal, so a missing check fails the
        // comparison.
        EXPECT_EQ(TMadeToMeasureDialog::Refusals(wide).value(0), language.Refusal);
        // The page's corner says what of the scale it shows.
        form.SetMadeToMeasure(true);
        TExactSettings band = form.Scale().Exact;
        band.Layout = TScaleLayout::Band;
        // Made-to-measure is switched on first, then the band layout is set through the form, so
        // PreviewSubject reflects both.
        form.SetExactSettings(band);
        TPagePreview preview;
        TSextantScaleMaker maker;
        // The page has to be laid out before its corner note is read; without a layout the
        // language stops here.
        ASSERT_NE(preview.LaidOut(maker, form.PreviewSubject()), nullptr);
        EXPECT_TRUE(preview.CornerNote(form.PreviewSubject()).contains(language.Band))
            << preview.CornerNote(form.PreviewSubject()).toStdString();
    }
    // Without the translations the window is English again.
    TFormGraduator english;
    EXPECT_TRUE(MenuTitles(english).contains("&Help"));
    EXPECT_EQ(CancelText(TRadiusDialog(std::nullopt)), "Cancel");
}

TEST(Translations, EveryMenuKeepsDistinctMnemonicsInEveryLanguage) {
    // "C" asks for no translation, so the English menus are checked alongside every available
    // catalogue.
    for (const QString& language : QStringList{"C"} + TTranslations::Available()) {
        SCOPED_TRACE(language.toStdString());
        const TTranslations translations({language});
        TFormGraduator form;
        // The check descends into every submenu from the bar.
        ExpectDistinctMnemonics(form.MenuBar->actions(), QStringLiteral("menu bar"));
    }
}

// LANGUAGE first, then the locale of messages (LC_ALL, LC_MESSAGES, LANG); the plain C locale
// keeps English whatever LANGUAGE says.
TEST(Translations, TheLanguageComesFromTheEnvironmentAsGettextReadsIt) {
    // Puts the four variables back when the test ends, so later tests run under the environment
    // they started with.
    TLocaleEnvironment environment;
    const struct {
        const char* Language;
        const char* All;
        const char* Messages;
        const char* Lang;
        QString Chosen;
    } cases[] = {
        {"pt_BR", "", "", "C.UTF-8", "pt_BR"},
        {"pt_BR", "", "", "", "pt_BR"},
        {"", "", "", "de_DE.UTF-8", "de"},
        {"", "", "fr_FR.UTF-8", "de_DE.UTF-8", "fr"},
        {"", "es_ES.UTF-8@euro", "fr_FR.UTF-8", "de_DE.UTF-8", "es"},
        {"de", "C", "", "", ""},
        {"de", "", "", "POSIX", ""},
        {"", "", "", "C.UTF-8", ""},
        {"it:fr", "", "", "C.UTF-8", "fr"},
        {"en:de", "", "", "de_DE.UTF-8", ""},
        {"pt_PT", "", "", "C.UTF-8", "pt_BR"},
        {"", "", "", "pt_BR.UTF-8", "pt_BR"},
        {"it", "", "", "it_IT.UTF-8", ""},
    };
    // Examples: "it:fr" with LANG C.UTF-8 gives fr, as the list is tried in order and the last
    // case shows Italian has no catalogue; "en:de" gives English because en comes first; pt_PT
    // falls back to pt_BR; LC_ALL C keeps English despite LANGUAGE de.
    for (const auto& c : cases) {
        environment.Set(c.Language, c.All, c.Messages, c.Lang);
        // The variables are read after each Set, so every case sees only what was just written;
        // the list is printed on failure to show what the choice came from.
        const QStringList asked = EnvironmentLanguages();
        const TTranslations translations(asked);
        EXPECT_EQ(translations.Language(), c.Chosen)
            << c.Language << " / " << c.All << " / " << c.Messages << " / " << c.Lang << ": "
            << asked.join(':').toStdString();
    }
}
