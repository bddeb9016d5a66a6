#include "application.h"

#include <QEvent>
#include <QIcon>

#include <QTimer>
#include <functional>

TApplication* Application = nullptr;

namespace {

// Runs an action once, just after the window's first paint has been handled.
class FirstPaintWatcher : public QObject {
public:
    FirstPaintWatcher(QWidget& window, std::function<void()> action)
        : QObject(&window), m_action(std::move(action)) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                m_action();
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<void()> m_action;
};

} // namespace

TApplication::TApplication(int& argc, char** argv) : m_app(argc, argv) {
    Application = this;
}

TApplication::~TApplication() {
    m_forms.clear();
    Application = nullptr;
}

void TApplication::Initialize() {
    // Ties the windows to the installed desktop entry (the Wayland app id, among others).
    QGuiApplication::setDesktopFileName(QStringLiteral(TESSARO_DESKTOP_ID));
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
    TForm& mainForm = *m_forms.front();
    // Decoding the icon can wait until the window has been painted once.
    new FirstPaintWatcher(
        mainForm, [] { QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/mainicon.xpm"))); });
    mainForm.show();
    return QApplication::exec();
}
