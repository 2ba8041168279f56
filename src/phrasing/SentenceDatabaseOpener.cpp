#include "phrasing/SentenceDatabaseOpener.h"

#include "app/UiServices.h"
#include "phrasing/DatabaseCredentials.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString ChooseDatabaseTitle = QStringLiteral("Datenbank auswählen...");
const QString ChooseDatabasePrompt = QStringLiteral("Bitte Datenbank mit den Doveduduzodezedozuv auswählen");

// An empty name or a folder is no database: treating it as found would lock
// the user out, since connecting to it can never succeed.
bool isDatabaseCandidate(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

} // namespace

SentenceDatabaseOpener::SentenceDatabaseOpener(UiServices &ui, QString applicationFolder)
    : m_ui(ui), m_applicationFolder(std::move(applicationFolder))
{}

DatabaseOpening SentenceDatabaseOpener::open(const QString &name)
{
    DatabaseOpening result;
    result.database = std::make_shared<SentenceDatabase>();
    SentenceDatabase &db = *result.database;
    db.UserName = DatabaseCredentials::UserName;
    db.Password = DatabaseCredentials::Password;
    db.EncryptionKey = DatabaseCredentials::EncryptionKey;

    bool chosen = false;
    const QString file = findFile(name, chosen);
    if (file.isEmpty())
        return result;
    db.DatabaseFile = file;
    result.connected = connectWithFallback(db);
    if (!result.connected)
        return result;
    if (chosen)
        result.chosenFile = file;

    const QString best = GetSectionFromCatNum1(db, QStringLiteral("1"));
    db.pHasNoteOrderASC = best == QLatin1String("1");
    db.pBestNoteString = best;
    return result;
}

QString SentenceDatabaseOpener::findFile(const QString &name, bool &chosen)
{
    chosen = false;
    if (isDatabaseCandidate(name))
        return QFileInfo(name).absoluteFilePath();
    const QString inWorkingFolder = name.isEmpty() ? QString() : QDir::current().filePath(name);
    if (isDatabaseCandidate(inWorkingFolder))
        return QFileInfo(inWorkingFolder).absoluteFilePath();
    const QString picked = ChooseDB();
    chosen = !picked.isEmpty();
    return picked.isEmpty() ? QString() : QFileInfo(picked).absoluteFilePath();
}

bool SentenceDatabaseOpener::connectWithFallback(SentenceDatabase &db)
{
    if (db.Connect())
        return true;
    db.EncryptionKey.clear();
    return db.Connect();
}

QString SentenceDatabaseOpener::ChooseDB()
{
    FileDialogRequest request;
    request.title = ChooseDatabaseTitle;
    request.prompt = ChooseDatabasePrompt;
    request.typeName = QStringLiteral("Zotra/SentenceDB");
    request.initialFolder = m_applicationFolder;
    return m_ui.chooseOpenFile(request);
}

QString SentenceDatabaseOpener::GetSectionFromCatNum1(SentenceDatabase &db, const QString &classLevel)
{
    const auto rows =
        db.SQLSelect(QStringLiteral("select Note from Saetze where Nr = ? and Startklasse <= ? and Endklasse >= ?"),
                     {QStringLiteral("1"), classLevel, classLevel});
    if (!rows)
        return QString();
    if (rows->isEmpty())
        return QStringLiteral("1");
    return rows->text(0, QStringLiteral("Note"));
}

bool SentenceDatabaseOpener::SentenceDBisEditable(const SentenceDatabase *db)
{
    if (!db || db->DatabaseFile.isEmpty())
        return false;
    const QFileInfo info(db->DatabaseFile);
    // The connection counts too: SQLite opens a write-protected file for
    // reading only, and a file's mode does not stop root.
    return info.exists() && info.isWritable() && !db->isReadOnly();
}
