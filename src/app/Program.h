#pragma once

// The whole run of the program, from the Qt application to the return code.
// The process entry calls it; so does the start-up benchmark's probe, which
// must start exactly what a teacher starts.
class QCoreApplication;

namespace Program {

int run(int &argc, char **argv);

// The program speaks German whatever the desktop's language: dates, sizes
// and the texts of Qt's own dialogs (where Qt's translations are installed).
// Stored numbers do not depend on it: they are written and read in the C
// locale.
void speakGerman(QCoreApplication &application);

} // namespace Program
