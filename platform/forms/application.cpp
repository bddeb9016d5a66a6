#include "application.h"

#include "popupfocusreports.h"

#include <QEvent>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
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
    installPopupFocusReports();
}

TApplication::~TApplication() {
    m_forms.clear();
    m_translations.reset();
    Application = nullptr;
}

void TApplication::Initialize() {}

void TApplication::SetDesktopId(const QString& id) {
    QGuiApplication::setDesktopFileName(id);
}

void TApplication::SetIconFile(const QString& path) {
    m_iconFile = path;
}

void TApplication::SetTitle(const QString& title) {
    QGuiApplication::setApplicationDisplayName(title);
}

void TApplication::SetTranslations(const QString& catalog, const QString& folder) {
    m_translations = std::make_unique<Translations>(catalog, folder);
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
    if (!m_iconFile.isEmpty())
        new FirstPaintWatcher(mainForm, [path = m_iconFile] {
            // Read in the format its name gives: left to guess, the reader loads every image
            // plugin to ask each whether it can.
            QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
            reader.setAutoDetectImageFormat(false);
            QGuiApplication::setWindowIcon(QIcon(QPixmap::fromImage(reader.read())));
        });
    mainForm.show();
    return QApplication::exec();
}
