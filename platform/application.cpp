#include "application.h"

#include <QIcon>
#include <QTimer>

TApplication* Application = nullptr;

TApplication::TApplication(int& argc, char** argv) : m_app(argc, argv) {
    Application = this;
}

TApplication::~TApplication() {
    m_forms.clear();
    Application = nullptr;
}

void TApplication::Initialize() {
    // The desktop entry carries the program's own name, as its executable does.
    QGuiApplication::setDesktopFileName(QCoreApplication::applicationName());
}

void TApplication::SetTitle(const QString& title) {
    QGuiApplication::setApplicationDisplayName(title);
}

void TApplication::addForm(std::unique_ptr<TForm> form) {
    m_forms.push_back(std::move(form));
}

int TApplication::Run() {
    if (m_failed)
        return 1;
    if (m_forms.empty())
        return 0;
    m_forms.front()->show();
    // Decoding the icon can wait until the window is on the screen.
    QTimer::singleShot(
        0, [] { QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/mainicon.xpm"))); });
    return QApplication::exec();
}
