#pragma once

#include <QString>

// The clipboard manager of the X display this process is on (the owner of CLIPBOARD_MANAGER).
// Qt hands a clipboard manager the clipboard as the application object ends, but does not look
// at the answer, and a manager may refuse it, or agree and keep nothing; here the handover is
// made before the end and its outcome checked on the display.
namespace ClipboardManager {

// Whether a clipboard manager runs.
bool runs();

// With the clipboard this process's, holding text: asks the manager to keep it (SAVE_TARGETS),
// running the event loop meanwhile, as the manager reads the clipboard from this process, and
// answers whether another program owns the clipboard now and serves that text.
bool keeps(const QString& text);

} // namespace ClipboardManager
