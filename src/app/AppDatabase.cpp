// The application object's operations on the phrasing database. They keep
// App.pSentenceDB and the preferences in step; the work is done in phrasing/.
#include "app/App.h"

#include "app/BundledDatabases.h"
#include "phrasing/DatabaseSchema.h"
#include "phrasing/RecordWriter.h"
#include "phrasing/SentenceDatabaseOpener.h"

#include <QDir>

#include <future>

namespace {

SentenceDatabaseOpener openerFor(UiServices &ui, const QString &programFolder)
{
    return SentenceDatabaseOpener(ui, BundledDatabases::folder(programFolder));
}

} // namespace

QString App::FindSentenceDB(const QString &name) const
{
    return SentenceDatabaseOpener::findByName(name, QDir::currentPath(), BundledDatabases::folder(programFolder));
}

bool App::OpenSentenceDBwithName(const QString &name)
{
    // With a working database to go on with, a file that is gone, refused or
    // damaged is said and the teacher keeps working; the chooser is for a
    // start without one.
    if (pSentenceDB && !pSentenceDB->DatabaseFile.isEmpty())
        return takeOpening(openerFor(ui(), programFolder).openInPlaceOf(name, pSentenceDB->DatabaseFile), name);
    return takeOpening(openerFor(ui(), programFolder).open(name), name);
}

bool App::OpenSentenceDBwithName(const QString &name, const std::function<void()> &work)
{
    // Connecting to an encrypted file derives its key, which takes about as
    // long as building a window: the worker only connects, and everything
    // the user may see (messages, the chooser) follows here once it is done.
    // Where no thread can be started, the connection is made here after
    // `work`.
    std::future<NamedDatabase> connecting =
        std::async(std::launch::async | std::launch::deferred, &SentenceDatabaseOpener::connectNamed, name,
                   QDir::currentPath(), BundledDatabases::folder(programFolder));
    work();
    return takeOpening(openerFor(ui(), programFolder).open(connecting.get()), name);
}

bool App::takeOpening(DatabaseOpening opening, const QString &name)
{
    const std::shared_ptr<SentenceDatabase> previous = pSentenceDB;
    if (!opening.connected && keepWorkingDatabase(previous))
        return false;
    pSentenceDB = opening.database;
    if (opening.connected)
        m_openedDBName = opening.chosenFile.isEmpty() ? name : opening.chosenFile;
    if (opening.connected && !opening.chosenFile.isEmpty() && pPrefs) {
        pPrefs->SetSentencesDBName(opening.chosenFile);
        SavePrefs(*pPrefs);
    }
    return opening.connected;
}

bool App::keepWorkingDatabase(const std::shared_ptr<SentenceDatabase> &previous)
{
    // A caller that replaces the database has closed the working one first;
    // when nothing usable replaces it, the teacher goes on with it, and the
    // preferences name it again instead of the file that failed.
    if (!previous || previous->DatabaseFile.isEmpty())
        return false;
    if (!previous->isConnected() && !previous->Connect())
        return false;
    pSentenceDB = previous;
    if (pPrefs && !m_openedDBName.isEmpty() && pPrefs->GetSentencesDBName() != m_openedDBName) {
        pPrefs->SetSentencesDBName(m_openedDBName);
        SavePrefs(*pPrefs);
    }
    return true;
}

QString App::ChooseDB()
{
    return openerFor(ui(), programFolder).ChooseDB();
}

bool App::AcceptSentenceDB(const QString &path)
{
    const DatabaseVerdict verdict = SentenceDatabaseOpener::examine(path);
    if (verdict == DatabaseVerdict::Phrasing)
        return true;
    openerFor(ui(), programFolder).reportRefused(path, verdict);
    return false;
}

bool App::RefuseUnusableSentenceDB(const QString &path)
{
    // A missing file or one that is no database is the import's own to say.
    const DatabaseVerdict verdict = SentenceDatabaseOpener::examine(path);
    if (verdict == DatabaseVerdict::Phrasing || verdict == DatabaseVerdict::NotPhrasing)
        return false;
    openerFor(ui(), programFolder).reportRefused(path, verdict);
    return true;
}

QString App::GetSectionFromCatNum1(const QString &classLevel)
{
    return pSentenceDB ? SentenceDatabaseOpener::GetSectionFromCatNum1(*pSentenceDB, classLevel) : QString();
}

bool App::SentenceDBisEditable() const
{
    return SentenceDatabaseOpener::SentenceDBisEditable(pSentenceDB.get());
}

bool App::CreateDB(const QString &path, bool newFile, bool saetze, bool standardsaetze, bool kopfnotensaetze)
{
    auto created = DatabaseSchema::CreateDB(ui(), path, newFile, saetze, standardsaetze, kopfnotensaetze);
    if (!created)
        return false;
    pSentenceDB = std::move(created);
    SentenceDatabaseOpener::watchForDamage(*pSentenceDB, ui());
    return true;
}

bool App::InsertDBRec(const QString &oberkategorie, const QString &kategorie, const QString &subkategorie, qint64 note,
                      qint64 startklasse, qint64 endklasse, qint64 nr, const QString &sentences,
                      const QString &duSentences)
{
    if (!pSentenceDB)
        return false;
    return RecordWriter(*pSentenceDB, ui())
        .InsertDBRec(oberkategorie, kategorie, subkategorie, note, startklasse, endklasse, nr, sentences, duSentences);
}

bool App::InsertStdDBRec(const QString &kategorie, qint64 katnr, qint64 satznr, qint64 appendixnr,
                         const QString &sentence)
{
    if (!pSentenceDB)
        return false;
    return RecordWriter(*pSentenceDB, ui()).InsertStdDBRec(kategorie, katnr, satznr, appendixnr, sentence);
}

bool App::InsertKopfnotenDBRec(const QString &kategorie, const QString &unterkategorie, qint64 satzgruppennr,
                               qint64 satznr, const QString &satz, const QString &duSatz, const QString &aenderbar)
{
    if (!pSentenceDB)
        return false;
    return RecordWriter(*pSentenceDB, ui())
        .InsertKopfnotenDBRec(kategorie, unterkategorie, satzgruppennr, satznr, satz, duSatz, aenderbar);
}
