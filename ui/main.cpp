#include "GraduatorApplication.h"
#include "fGraduator.h"

int main(int argc, char** argv) {
    TGraduatorApplication app(argc, argv);
    TFormGraduator form;
    form.show();
    return app.exec();
}
