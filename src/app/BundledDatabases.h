#pragma once

#include <QString>

// The sample phrasing databases come with the program. The build puts them
// beside the program's folder (build/src/kelvaro, build/data), an install
// under share/ (<prefix>/bin/kelvaro, <prefix>/share/kelvaro). The program is
// started from anywhere (a launcher, a terminal at home), so they are found
// from where the program lies, never from the folder it was started in.
namespace BundledDatabases {

// The folder of the sample databases for a program lying in `programFolder`:
// the installed one, else the built one, else the program's folder itself.
QString folder(const QString &programFolder);

} // namespace BundledDatabases
