#pragma once

// The program's entry routine, called by main once the application object exists: guards the
// single instance, fixes folders, language and names, logs in (with or without the login dialog)
// and runs the main window. Returns the exit code of the process.
int hauptprogramm();

// The login dialog, shown modally. It clears bBeenden when a login succeeds and leaves it set when
// the user cancels.
void zeigeLogin();

// The login without dialog as the built-in administrator with an empty password and today's date
// (main ini [Allgemein] login other than 1). True when it succeeded; no progress display.
bool automatischAnmelden();
