#include "Unit1.h"

#include "application.h"

int main(int argc, char* argv[]) {
    TApplication application(argc, argv);
    Application->Initialize();
    Application->SetTitle(QStringLiteral("Tessaro"));
    Application->CreateForm(Form1);
    return Application->Run();
}
