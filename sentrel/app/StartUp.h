#pragma once

#include <QString>

namespace Corvane::Sentrel {

class Application;
class MainWindow;

// Makes path the temporary project of the user settings when it is a
// regular file holding a readable project; returns whether it did.
bool setTempConfigFile(const QString& path);

// A project that cannot be used is told in a message box: a project with
// errors above the window in use, an unreadable one as an error, a missing
// one as a warning.
void tellProjectProblemsInMessageBoxes();

// Applies the skin of the user settings, checking it once; the reasons of
// a refusal are in the user's language.
void applyChosenSkin();

// When the user settings file could not be read and was kept aside, tells
// the user once in a message box: the gadget starts with default settings,
// and the file is kept under the name given.
void tellUnreadableUserSettings();

// When the skin of the user settings was refused, tells the user which skin
// and why in a message box: the gadget shows the built-in skin instead.
void tellRefusedSkin();

// Asks once whether a changed active project should replace the project the
// user works with; false only when the user cancels (the program then ends).
bool shouldShowMainWindow();

// The end of the desktop session reaches the window's controller: the
// session manager's save request writes the pending settings, and SIGTERM
// (a logout, a shutdown) quits as "Quit application" does, the settings
// written first.
void connectSessionEnd(Application& application, MainWindow& window);

} // namespace Corvane::Sentrel
