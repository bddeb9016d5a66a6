#include "Unit1.h"

#include "application.h"

int main(int argc, char* argv[]) {
    TApplication application(argc, argv);
    Application->Initialize();
    Application->SetTitle(QStringLiteral("Tessaro"));
    Application->SetDesktopId(QStringLiteral(TESSARO_DESKTOP_ID));
    Application->SetIconFile(QStringLiteral(":/mainicon.xpm"));
    Application->CreateForm(Form1);
    return Application->Run();
}
