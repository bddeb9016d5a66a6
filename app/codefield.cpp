/*
 * Works on the main window's code field as its events come: whether its text is a whole code, what
 * pasted or dropped text or a dropped color enters as, and the Copy As submenu. The submenu is
 * built from the text as it is when the menu opens, and each entry holds its own copy of its text,
 * so it copies that code even if the field changes afterwards.
 */
#include "codefield.h"

#include "announcement.h"
#include "misc.h"
#include "notations.h"
#include "pastedcode.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>

namespace codefield {

bool isCompleteCode(std::u32string_view text) {
    // With no NUL, find gives npos and substr keeps the whole text: "1a2b3c" counts 6 and is
    // complete, "1a2b" counts 4 and is not.
    return text.substr(0, text.find(U'\0')).size() == 6;
}

void readEnteringText(QString& text) {
    const QStringView view(text);
    if (const std::optional<std::u32string> code =
            codeInPastedText(std::u16string_view(view.utf16(), std::size_t(view.size()))))
        text = QString::fromStdU32String(*code);
}

void enterDroppedColor(TEdit& field, TColor color) {
    field.replaceUntyped(0, int(field.text().size()),
                         QString::fromStdU32String(ColorToHtml(color)));
}

void addCopyAsMenu(QMenu& menu, const TEdit& field) {
    const std::u32string code = field.Text();
    QAction* after = nullptr;
    const QList<QAction*> actions = menu.actions();
    // Stops one short of the end, as the submenu goes before the entry that follows Copy; with no
    // such entry, after stays null and the submenu goes last.
    for (qsizetype i = 0; i + 1 < actions.size(); ++i)
        if (actions[i]->objectName() == QLatin1String("edit-copy"))
            after = actions[i + 1];
    auto* copyAs = new QMenu(QCoreApplication::translate("codefield", "Copy &As"), &menu);
    const bool complete = isCompleteCode(code);
    const TColor color = HtmlToColor(code);
    for (const Notation& notation : ColorNotations()) {
        if (!notation.inCopyAs)
            continue;
        const QString text = QString::fromStdU32String(notation.write(color));
        QAction* action = copyAs->addAction(
            complete ? text : QCoreApplication::translate("codefield", "(no complete code)"));
        action->setEnabled(complete);
        QObject::connect(action, &QAction::triggered, copyAs, [text, window = field.window()] {
            QGuiApplication::clipboard()->setText(text);
            announce(window, QCoreApplication::translate("codefield", "Copied %1").arg(text));
        });
        if (!complete)
            break;
    }
    menu.insertMenu(after, copyAs);
}

} // namespace codefield
