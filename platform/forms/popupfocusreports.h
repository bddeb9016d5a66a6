#pragma once

// Keeps a window's own popups (a context menu and its submenus) from being reported to
// assistive tools as the window's activation. Qt 6.4 reports a window as activated whenever its
// native window gains or loses the keyboard focus, and a popup takes that focus as it opens and
// gives it back as it closes; a screen reader then names the window after the menu item the
// user is on, and again as the menu closes. Reports of real changes of the active window pass.
// Installed once per process; assistive tools' other updates are untouched.
void installPopupFocusReports();
