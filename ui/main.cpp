// SPDX-License-Identifier: GPL-3.0-or-later
#include "GraduatorApplication.h"
#include "RuntimeFolder.h"
#include "TemporaryFile.h"
#include "WindowCommandLine.h"
#include "fGraduator.h"

int main(int argc, char** argv) {
    if (const auto status = AnswerInformationOptions(argc, argv))
        return *status;
    // A window killed while it exports or prints to a file leaves no temporary file.
    TTemporaryFile::RemoveAllOnSignals();
    ProvideRuntimeFolder();
    TGraduatorApplication app(argc, argv);
    TFormGraduator form;
    form.show();
    return app.exec();
}
