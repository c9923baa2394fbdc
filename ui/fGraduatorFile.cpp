// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fGraduator.h"

#include "engine/scale/ScaleFile.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QTextStream>

#include <algorithm>
#include <utility>

// Adds the file commands to the given menu and keeps them in the members that ConnectFileCommands
// connects, so it must run first. Save As has no standard key sequence, so it is given
// Ctrl+Shift+S directly, and the closing separator sets these commands apart from whatever the
// caller adds next.
void TFormGraduator::CreateFileMenu(QMenu* file) {
    ActionNew = file->addAction(tr("&New"));
    ActionNew->setShortcut(QKeySequence::New);
    ActionOpen = file->addAction(tr("&Open…"));
    ActionOpen->setShortcut(QKeySequence::Open);
    MenuOpenRecent = file->addMenu(tr("Open &Recent"));
    ActionSave = file->addAction(tr("&Save"));
    ActionSave->setShortcut(QKeySequence::Save);
    ActionSaveAs = file->addAction(tr("Save &As…"));
    ActionSaveAs->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    file->addSeparator();
}

void TFormGraduator::ConnectFileCommands() {
    connect(ActionNew, &QAction::triggered, this, &TFormGraduator::NewClick);
    connect(ActionOpen, &QAction::triggered, this, &TFormGraduator::OpenClick);
    connect(ActionSave, &QAction::triggered, this, &TFormGraduator::SaveClick);
    connect(ActionSaveAs, &QAction::triggered, this, &TFormGraduator::SaveAsClick);
    // The recent list is rebuilt each time the submenu opens, so it always shows what the lasting
    // settings hold at that moment.
    connect(MenuOpenRecent, &QMenu::aboutToShow, this, &TFormGraduator::ShowRecentFiles);
}

void TFormGraduator::SetOpenFileChooser(TFileChooser chooser) {
    OpenFileChooser_ = std::move(chooser);
}

void TFormGraduator::SetSaveFileChooser(TFileChooser chooser) {
    SaveFileChooser_ = std::move(chooser);
}

void TFormGraduator::SetChangesChooser(TChangesChooser chooser) {
    ChangesChooser_ = std::move(chooser);
}

// An installed chooser for the direction asked for takes precedence over Qt's own dialogs, which
// show only files with the scale suffix. Either way, an empty string means cancelled.
QString TFormGraduator::AskForFile(bool save, const QString& start) {
    const TFileChooser& chooser = save ? SaveFileChooser_ : OpenFileChooser_;
    if (chooser)
        return chooser(start);
    const QString filter = tr("Graduator scale (*.%1)").arg(ScaleFile::Suffix);
    // Qt's save dialog asks before it replaces a file.
    return save ? QFileDialog::getSaveFileName(this, tr("Save the scale"), start, filter)
                : QFileDialog::getOpenFileName(this, tr("Open a scale"), start, filter);
}

QMessageBox::StandardButton TFormGraduator::AskAboutChanges(const QString& name) {
    if (ChangesChooser_)
        return ChangesChooser_(name);
    return QMessageBox::warning(this, QStringLiteral("Graduator"),
                                tr("The scale \"%1\" has changes that are not saved.").arg(name),
                                QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                                QMessageBox::Save);
}

// An unmodified scale goes without asking. Save passes on SaveClick's answer, so cancelling its
// file dialog keeps the changes, and an EOutputError from it propagates out of here before the
// caller acts. Discard lets the changes go; Cancel or any other button keeps them.
bool TFormGraduator::MayLoseChanges() {
    if (!Document_.Modified())
        return true;
    switch (AskAboutChanges(Document_.DisplayName())) {
    case QMessageBox::Save:
        return SaveClick();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

void TFormGraduator::NewClick() {
    if (!MayLoseChanges())
        return;
    ShowNotice(QString());
    // Clears the notes about the previous scale, such as an opened file's warnings.
    TScaleDocument fresh;
    // The start values' font is the maker's own: no check of the installed faces is needed.
    if (fresh.Scale().Font != ScaleMaker->Font)
        ScaleMaker->SetFont(fresh.Scale().Font);
    Document_ = fresh;
    ShowScale();
    ShowTitle();
    PageView_.Fit();
    RepaintPreview();
}

void TFormGraduator::OpenClick() {
    if (!MayLoseChanges())
        return;
    const QString path = AskForFile(false, Lasting_->LastFolder());
    if (!path.isEmpty())
        OpenFile(path);
}

void TFormGraduator::OpenFile(const QString& path) {
    // The scale is read into a separate document, so a file that Open refuses leaves Document_ and
    // the scale maker as they were.
    TScaleDocument opened;
    const QStringList warnings = opened.Open(path);
    // The maker takes the font before Document_ is replaced. A refused font becomes a file error
    // headed by the path, as "<path>: <reason>", and nothing has changed yet.
    if (opened.Scale().Font != ScaleMaker->Font) {
        try {
            ScaleMaker->SetFont(opened.Scale().Font);
        } catch (const EScaleError& refusal) {
            throw EScaleFileError(
                QStringLiteral("%1: %2").arg(path, QString::fromUtf8(refusal.what())));
        }
    }
    Document_ = opened;
    ShowScale();
    ShowTitle();
    PageView_.Fit();
    RepaintPreview();
    for (const QString& warning : warnings)
        QTextStream(stderr) << tr("graduator: warning: %1").arg(warning) << QLatin1Char('\n');
    // Each warning also goes to stderr, one per line. An empty list clears the notice.
    ShowNotice(warnings.join(QLatin1Char('\n')));
    // The file is recorded in the recent list and the last folder only once it has opened.
    Lasting_->AddRecentFile(QFileInfo(path).absoluteFilePath());
    Lasting_->SetLastFolder(QFileInfo(path).absolutePath());
}

bool TFormGraduator::SaveClick() {
    if (Document_.FilePath().isEmpty())
        return SaveAsClick();
    SaveTo(Document_.FilePath());
    return true;
}

// A scale that was never saved is offered as "scale." plus the suffix in the last folder; a saved
// one starts at its own file.
bool TFormGraduator::SaveAsClick() {
    const QString start =
        Document_.FilePath().isEmpty()
            ? QDir(Lasting_->LastFolder()).filePath(QStringLiteral("scale.") + ScaleFile::Suffix)
            : Document_.FilePath();
    QString path = AskForFile(true, start);
    if (path.isEmpty())
        return false;
    // The suffix is added only when the name has none: "mine" becomes "mine." plus the suffix,
    // while "mine.txt" stays as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + ScaleFile::Suffix;
    SaveTo(path);
    return true;
}

void TFormGraduator::SaveTo(const QString& path) {
    // If SaveAs throws, the title and the recent list are left unchanged.
    Document_.SaveAs(path);
    ShowTitle();
    Lasting_->AddRecentFile(QFileInfo(path).absoluteFilePath());
    Lasting_->SetLastFolder(QFileInfo(path).absolutePath());
}

void TFormGraduator::ShowRecentFiles() {
    // Each action captures its own path by value. With no recent files, a disabled placeholder
    // fills the menu, so it never opens empty.
    MenuOpenRecent->clear();
    for (const QString& path : Lasting_->RecentFiles())
        connect(MenuOpenRecent->addAction(path), &QAction::triggered, this,
                [this, path] { OpenRecentFile(path); });
    if (MenuOpenRecent->isEmpty())
        MenuOpenRecent->addAction(tr("No recent scales"))->setEnabled(false);
}

// A file that has gone leaves the list as it is refused.
void TFormGraduator::OpenRecentFile(const QString& path) {
    if (!MayLoseChanges())
        return;
    // The missing file is taken out of the list first; OpenFile then refuses it.
    if (!QFileInfo::exists(path))
        Lasting_->RemoveRecentFile(path);
    OpenFile(path);
}
