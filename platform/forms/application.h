#pragma once

#include "form.h"
#include "layouterror.h"
#include "translations.h"

#include <QApplication>

#include <cstdio>
#include <memory>
#include <vector>

// The application object: owns the toolkit, the forms and the message loop. The first form
// created is the main window; closing it ends Run.
class TApplication {
public:
    TApplication(int& argc, char** argv);
    ~TApplication();

    void Initialize();
    // The name the desktop shows for the program, on its task-bar button.
    void SetTitle(const QString& title);
    // Ties the windows to the installed desktop entry of that id (the Wayland app id, among
    // others); before the first form is created.
    void SetDesktopId(const QString& id);
    // The windows' icon, read once the main window has been painted.
    void SetIconFile(const QString& path);
    // Qt's translations and the program's catalog of that name, from that folder (relative to
    // the program's), for the user's language; before the first form is created.
    void SetTranslations(const QString& catalog, const QString& folder);

    // Creates a form of class T from its stored layout, storing it in reference before the
    // layout is read, as the form's own handlers may use it. A layout that does not resolve is
    // reported in one line on stderr, and Run then ends at once with a failure status.
    template <class T> void CreateForm(T*& reference) {
        auto form = std::make_unique<T>();
        reference = form.get();
        try {
            form->createFromLayoutFile(form->layoutPath());
        } catch (const LayoutError& error) {
            std::fprintf(stderr, "%s\n", error.what());
            reference = nullptr;
            m_failed = true;
            return;
        }
        addForm(std::move(form));
    }

    int Run();

private:
    void addForm(std::unique_ptr<TForm> form);

    QApplication m_app;
    std::vector<std::unique_ptr<TForm>> m_forms;
    bool m_failed = false;
    QString m_iconFile;
    std::unique_ptr<Translations> m_translations;
};

extern TApplication* Application;
