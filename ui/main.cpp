// SPDX-License-Identifier: GPL-3.0-or-later
#include "GraduatorApplication.h"
#include "RuntimeFolder.h"
#include "WindowCommandLine.h"
#include "fGraduator.h"

int main(int argc, char** argv) {
    if (const auto status = AnswerInformationOptions(argc, argv))
        return *status;
    ProvideRuntimeFolder();
    TGraduatorApplication app(argc, argv);
    TFormGraduator form;
    form.show();
    return app.exec();
}
