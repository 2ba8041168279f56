#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// Points $HOME at a fresh temporary folder for the life of the object, so
// that tests never read or write the real preferences.
class TempHome {
public:
    TempHome();
    ~TempHome();
    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    QByteArray m_oldHome;
};
