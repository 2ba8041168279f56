#include "phrasing/DatabaseSchema.h"

#include "app/UiServices.h"
#include "phrasing/DatabaseCredentials.h"

#include <QFile>
#include <QFileInfo>

namespace {

void execute(SentenceDatabase &db, UiServices &ui, const QString &statement)
{
    db.SQLExecute(statement);
    if (db.Error())
        ui.msgBox(db.ErrorMessage());
}

} // namespace

std::shared_ptr<SentenceDatabase> DatabaseSchema::CreateDB(UiServices &ui, const QString &path, bool newFile,
                                                           bool saetze, bool standardsaetze, bool kopfnotensaetze)
{
    auto db = std::make_shared<SentenceDatabase>();
    // A bare file name is taken in the current working folder.
    db->DatabaseFile = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    db->UserName = DatabaseCredentials::UserName;
    db->Password = DatabaseCredentials::Password;
    db->EncryptionKey = DatabaseCredentials::EncryptionKey;

    if (newFile) {
        const QFileInfo existing(db->DatabaseFile);
        if (existing.exists() && !existing.isDir()) {
            QFile::remove(db->DatabaseFile);
            // A journal left behind by the old file would be rolled back into the new one.
            QFile::remove(db->DatabaseFile + QStringLiteral("-journal"));
        }
        // Whether the file could be made shows when connecting below.
        db->CreateDatabaseFile();
    }
    if (!db->Connect())
        return nullptr;

    if (saetze)
        execute(*db, ui, CreateSaetze);
    if (standardsaetze)
        execute(*db, ui, CreateStandardsaetze);
    if (kopfnotensaetze) {
        execute(*db, ui, DropKopfnotensaetze);
        execute(*db, ui, CreateKopfnotensaetze);
    }
    return db;
}
