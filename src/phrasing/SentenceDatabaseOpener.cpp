/*
 * Finds the phrasing database file that a stored name stands for, connects it with the program's
 * credentials, and, when that fails, says why and offers a file chooser that repeats until a
 * usable file is picked or the user cancels. connectNamed does the silent part (findByName, then
 * connectAsPhrasingDatabase), and open(NamedDatabase) turns its verdict into dialogs, the chooser
 * and the reading of the best grade; open(name) runs both in one go. openInPlaceOf takes the same
 * lookup but never shows the chooser, and it adds the whole-file check for any file other than the
 * working one. The damage handler that watchForDamage installs holds the UiServices by reference,
 * so that object must outlive the databases.
 */
#include "phrasing/SentenceDatabaseOpener.h"

#include "app/ShellTexts.h"
#include "app/UiServices.h"
#include "phrasing/DatabaseCredentials.h"
#include "phrasing/PhrasingTexts.h"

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
    // A missing path and a folder are both rejected; whether the file can actually be read is left
    // to the connection.
    return info.exists() && !info.isDir();
}

// Why a connection that failed to open did so, in the terms the teacher is
// told.
DatabaseVerdict verdictOnFailure(const SentenceDatabase &db)
{
    // Only a lock and a refused read are told apart. Every other failure maps to NotPhrasing,
    // which connectAsPhrasingDatabase takes as the cue to retry without the key.
    switch (db.openFailure()) {
    case SentenceDatabase::OpenFailure::InUse:
        return DatabaseVerdict::InUse;
    case SentenceDatabase::OpenFailure::NotPermitted:
        return DatabaseVerdict::NotPermitted;
    default:
        return DatabaseVerdict::NotPhrasing;
    }
}

} // namespace

// The UiServices is kept by reference and must outlive the opener.
SentenceDatabaseOpener::SentenceDatabaseOpener(UiServices &ui, QString databaseFolder)
    : m_ui(ui), m_databaseFolder(std::move(databaseFolder))
{}

DatabaseOpening SentenceDatabaseOpener::open(const QString &name)
{
    // Looks in the process's current folder first, then in the database folder, and connects on
    // the calling thread.
    return open(connectNamed(name, QDir::currentPath(), m_databaseFolder));
}

DatabaseOpening SentenceDatabaseOpener::open(NamedDatabase named)
{
    DatabaseOpening result;
    // The result always carries the object that connectNamed created, even when a file picked in
    // the chooser is connected later, because that later connection reuses the same object.
    result.database = std::move(named.database);
    result.connected = named.verdict == DatabaseVerdict::Phrasing;
    SentenceDatabase &db = *result.database;
    // Installed before the outcome is known, so it covers both the named file and a chosen one,
    // which share this object.
    watchForDamage(db, m_ui);
    // An empty file means the name found nothing, so the chooser opens without a message; a file
    // that was found but refused is reported first.
    if (!named.file.isEmpty() && !result.connected)
        reportRefused(named.file, named.verdict);
    if (!result.connected) {
        const QString picked = ChooseDB();
        if (picked.isEmpty())
            return result;
        // ChooseDB has already checked the pick on a separate probe. This connects db itself, and
        // if that still fails the result stays unconnected with no further message.
        result.connected = connectAsPhrasingDatabase(db, picked) == DatabaseVerdict::Phrasing;
        if (!result.connected)
            return result;
        // Set only on the chooser path after a successful connection, so an empty chosenFile tells
        // the caller that the stored name still holds.
        result.chosenFile = picked;
    }
    readBestGrade(db);
    return result;
}

DatabaseOpening SentenceDatabaseOpener::openInPlaceOf(const QString &name, const QString &workingFile)
{
    DatabaseOpening result;
    // A fresh connection, returned unconnected on every failure path below.
    result.database = std::make_shared<SentenceDatabase>();
    SentenceDatabase &db = *result.database;
    setCredentials(db);
    const QString file = findByName(name, QDir::currentPath(), m_databaseFolder);
    // The message shows the name as given, since no resolved path exists.
    if (file.isEmpty()) {
        m_ui.showOKDialog(ShellTexts::DatabaseNotFoundHeader,
                          ShellTexts::DatabaseNotFoundText + PhrasingTexts::EndOfLine + QDir::toNativeSeparators(name),
                          QString());
        return result;
    }
    if (const DatabaseVerdict verdict = connectAsPhrasingDatabase(db, file); verdict != DatabaseVerdict::Phrasing) {
        reportRefused(file, verdict);
        return result;
    }
    // findByName returns an absolute path and workingFile is made absolute here, so only a
    // different file pays for the full page read.
    if (file != QFileInfo(workingFile).absoluteFilePath() && !readsWhole(db)) {
        // Closed before the report, so the returned object does not stay connected to a damaged
        // file.
        db.Close();
        reportRefused(file, DatabaseVerdict::Damaged);
        return result;
    }
    // The damage handler is installed only once every check has passed.
    watchForDamage(db, m_ui);
    result.connected = true;
    readBestGrade(db);
    return result;
}

void SentenceDatabaseOpener::readBestGrade(SentenceDatabase &db)
{
    // The class level is fixed at "1". A missing row gives "1", so the order counts as ascending;
    // a failed select gives an empty string and false.
    const QString best = GetSectionFromCatNum1(db, QStringLiteral("1"));
    db.pHasNoteOrderASC = best == QLatin1String("1");
    db.pBestNoteString = best;
}

NamedDatabase SentenceDatabaseOpener::connectNamed(const QString &name, const QString &workingFolder,
                                                   const QString &databaseFolder)
{
    NamedDatabase named;
    // Uses no member and shows no dialog, which is what lets it run away from the UI thread.
    named.database = std::make_shared<SentenceDatabase>();
    setCredentials(*named.database);
    named.file = findByName(name, workingFolder, databaseFolder);
    // When nothing is found, the verdict keeps its default NotPhrasing and the database is never
    // connected.
    if (!named.file.isEmpty())
        named.verdict = connectAsPhrasingDatabase(*named.database, named.file);
    return named;
}

QString SentenceDatabaseOpener::findByName(const QString &name, const QString &workingFolder,
                                           const QString &databaseFolder)
{
    // A relative name resolves against the process's current folder, the same folder that open
    // passes as workingFolder.
    if (isDatabaseCandidate(name))
        return QFileInfo(name).absoluteFilePath();
    if (name.isEmpty())
        return QString();
    // The preferences keep the sample database by its bare name; the program
    // is started from anywhere (a launcher, a terminal at home), and the
    // sample lies with the program, not in the folder it was started from.
    for (const QString &folder : {workingFolder, databaseFolder}) {
        // An empty folder gives an empty candidate, which isDatabaseCandidate rejects, so an unset
        // folder is skipped instead of resolving against the current folder. Example: name
        // "sample.rbd" tries W/sample.rbd, then D/sample.rbd.
        const QString candidate = folder.isEmpty() ? QString() : QDir(folder).filePath(name);
        if (isDatabaseCandidate(candidate))
            return QFileInfo(candidate).absoluteFilePath();
    }
    return QString();
}

void SentenceDatabaseOpener::setCredentials(SentenceDatabase &db)
{
    // connectAsPhrasingDatabase sets the key again on each call anyway, because an earlier try may
    // have cleared it.
    db.UserName = DatabaseCredentials::UserName;
    db.Password = DatabaseCredentials::Password;
    db.EncryptionKey = DatabaseCredentials::EncryptionKey;
}

void SentenceDatabaseOpener::watchForDamage(SentenceDatabase &db, UiServices &ui)
{
    // Replaces any earlier handler; ui is captured by reference.
    db.onDamaged = [&ui](const QString &file) {
        ui.showOKDialog(PhrasingTexts::DamagedDatabaseHeader,
                        PhrasingTexts::DamagedDatabaseText + PhrasingTexts::EndOfLine + QDir::toNativeSeparators(file),
                        QString());
    };
}

DatabaseVerdict SentenceDatabaseOpener::connectAsPhrasingDatabase(SentenceDatabase &db, const QString &file)
{
    db.DatabaseFile = file;
    // Restores the key, so a connection whose key was cleared by an earlier fallback is tried with
    // the key first.
    db.EncryptionKey = DatabaseCredentials::EncryptionKey;
    if (!db.Connect()) {
        // A lock or a refused read says nothing about the key: a second try
        // without it would only wait, or be refused, once more.
        if (const DatabaseVerdict why = verdictOnFailure(db); why != DatabaseVerdict::NotPhrasing)
            return why;
        // The second try is for a file stored without encryption; if it also fails, its own reason
        // is the one returned.
        db.EncryptionKey.clear();
        if (!db.Connect())
            return verdictOnFailure(db);
    }
    // The table name is bound and compared with =, so it must match exactly.
    const auto tables = db.SQLSelect(QStringLiteral("select name from sqlite_master where type = 'table' and name = ?"),
                                     {QStringLiteral("Saetze")});
    // A failed select and an empty result both end closed as NotPhrasing.
    if (tables && !tables->isEmpty())
        return DatabaseVerdict::Phrasing;
    db.Close();
    return DatabaseVerdict::NotPhrasing;
}

DatabaseVerdict SentenceDatabaseOpener::examine(const QString &path)
{
    if (!isDatabaseCandidate(path))
        return DatabaseVerdict::NotPhrasing;
    // A separate connection with no damage handler, so the caller's database is left untouched.
    SentenceDatabase probe;
    setCredentials(probe);
    if (const DatabaseVerdict verdict = connectAsPhrasingDatabase(probe, QFileInfo(path).absoluteFilePath());
        verdict != DatabaseVerdict::Phrasing)
        return verdict;
    // The costly page check runs only after the file has proved to hold the table.
    return readsWhole(probe) ? DatabaseVerdict::Phrasing : DatabaseVerdict::Damaged;
}

bool SentenceDatabaseOpener::readsWhole(SentenceDatabase &db)
{
    // "ok" in one row, or the problems found, one per row; a page that fails
    // its authentication stops the check with an error instead.
    const auto verdict = db.SQLSelect(QStringLiteral("PRAGMA quick_check"));
    // Passes only on exactly one row with one column reading "ok". For example, two problems give
    // two rows and fail; a select that fails counts as not whole.
    return verdict && verdict->RowCount() == 1 && verdict->columns().size() == 1 &&
           verdict->text(0, verdict->columns().first()) == QLatin1String("ok");
}

void SentenceDatabaseOpener::reportRefused(const QString &path, DatabaseVerdict verdict)
{
    using namespace PhrasingTexts;
    // These defaults cover NotPhrasing and any verdict not named below.
    QString header = NotADatabaseHeader;
    QString text = NotADatabaseText;
    switch (verdict) {
    case DatabaseVerdict::Damaged:
        header = DamagedDatabaseHeader;
        text = DamagedDatabaseRefusedText;
        break;
    case DatabaseVerdict::InUse:
        header = DatabaseInUseHeader;
        text = DatabaseInUseText;
        break;
    case DatabaseVerdict::NotPermitted:
        header = DatabaseNotReadableHeader;
        text = DatabaseNotReadableText;
        break;
    default:
        break;
    }
    // The path is made absolute and shown with native separators.
    m_ui.showOKDialog(header, text + EndOfLine + QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()),
                      QString());
}

QString SentenceDatabaseOpener::ChooseDB()
{
    // Loops until a pick passes examine or the user cancels; each refused pick is reported before
    // the chooser reopens.
    for (;;) {
        const QString picked = chooseFile();
        if (picked.isEmpty())
            return QString();
        const DatabaseVerdict verdict = examine(picked);
        if (verdict == DatabaseVerdict::Phrasing)
            return QFileInfo(picked).absoluteFilePath();
        reportRefused(picked, verdict);
    }
}

QString SentenceDatabaseOpener::chooseFile()
{
    FileDialogRequest request;
    request.title = ChooseDatabaseTitle;
    request.prompt = ChooseDatabasePrompt;
    request.typeName = QStringLiteral("Zotra/SentenceDB");
    // The chooser starts in the folder of the databases that come with the program.
    request.initialFolder = m_databaseFolder;
    return m_ui.chooseOpenFile(request);
}

QString SentenceDatabaseOpener::GetSectionFromCatNum1(SentenceDatabase &db, const QString &classLevel)
{
    // Sentence number 1 is bound as text; when several rows cover the level, the first one
    // returned gives the Note.
    const auto rows =
        db.SQLSelect(QStringLiteral("select Note from Saetze where Nr = ? and Startklasse <= ? and Endklasse >= ?"),
                     {QStringLiteral("1"), classLevel, classLevel});
    if (!rows)
        return QString();
    if (rows->isEmpty())
        return QStringLiteral("1");
    return rows->text(0, QStringLiteral("Note"));
}

// False for a null pointer or a connection that was never given a file.
bool SentenceDatabaseOpener::SentenceDBisEditable(const SentenceDatabase *db)
{
    if (!db || db->DatabaseFile.isEmpty())
        return false;
    const QFileInfo info(db->DatabaseFile);
    // The connection counts too: SQLite opens a write-protected file for
    // reading only, and a file's mode does not stop root.
    return info.exists() && info.isWritable() && !db->isReadOnly();
}
