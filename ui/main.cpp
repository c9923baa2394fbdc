// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/TemporaryFile.h"
#include "session/MemoryArenas.h"
#include "session/RuntimeFolder.h"
#include "session/Translations.h"
#include "ui/GraduatorApplication.h"
#include "ui/WindowCommandLine.h"
#include "ui/fGraduator.h"

#include <QTimer>

int main(int argc, char** argv) {
    if (const auto status = AnswerInformationOptions(argc, argv))
        return *status;
    KeepMemoryArenasFew();
    // A window killed while it exports or prints to a file leaves no temporary file.
    TTemporaryFile::RemoveAllOnSignals();
    ProvideRuntimeFolder();
    TGraduatorApplication app(argc, argv);
    const TTranslations translations(EnvironmentLanguages());
    TFormGraduator form;
    form.show();
    // Opened from the event loop, so that a file refused is told in the failure box.
    if (const std::optional<QString> file = ScaleFileArgument(QApplication::arguments()))
        QTimer::singleShot(0, &form, [&form, path = *file] { form.OpenFile(path); });
    return app.exec();
}
