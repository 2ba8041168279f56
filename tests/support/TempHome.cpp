/*
 * Saves HOME, points it at the temporary folder, and restores it on destruction.
 */
#include "support/TempHome.h"

TempHome::TempHome() : m_oldHome(qgetenv("HOME"))
{
    qputenv("HOME", m_dir.path().toUtf8());
}

TempHome::~TempHome()
{
    qputenv("HOME", m_oldHome);
}
