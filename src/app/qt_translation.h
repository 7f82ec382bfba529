#pragma once
// Qt's own texts (the standard file, font and print dialogs, their buttons) in
// Slovak, from the translations that come with Qt.

class QCoreApplication;
class QTranslator;

namespace zapis {

// Loads Qt's Slovak translation from Qt's translations folder and installs it
// on `application`, which owns it, together with the program's own Slovak for
// the texts Qt's translation lacks. Qt's translation is not installed, and
// nullptr is returned, when it is not there: Qt's texts stay English then.
QTranslator* InstallQtTranslation(QCoreApplication& application);

// Makes Slovak the locale of Qt's own widgets (the measures of the print
// dialogs, their spin boxes) and of the file dialogs' sizes and dates, which
// the program writes itself (platform/localized_file_model.h); the system's
// locale is left alone. The program's files, texts and fields keep the C
// locale's numbers: they are read and written without QLocale's default.
void UseSlovakLocale();

} // namespace zapis
