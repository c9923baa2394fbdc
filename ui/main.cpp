#include "GraduatorApplication.h"
#include "RuntimeFolder.h"
#include "fGraduator.h"

int main(int argc, char** argv) {
    ProvideRuntimeFolder();
    TGraduatorApplication app(argc, argv);
    TFormGraduator form;
    form.show();
    return app.exec();
}
