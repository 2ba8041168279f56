// The import command: rebuilds the phrasing database from tab-delimited text
// files, with its question, file dialogs and messages, and ends the program.
#include "app/App.h"

#include "app/FileTypes.h"
#include "app/UiServices.h"
#include "phrasing/PhrasingTexts.h"
#include "phrasing/RecordWriter.h"
#include "phrasing/TabDelimitedImport.h"

namespace {

// The import always builds this file, whichever database was open before.
const QString ImportDatabaseName = QStringLiteral("Zuveruzirodereruzed2010.rbd");

enum QuestionAnswer { Cancel = -1, Merge = 0, New = 1 };

} // namespace

bool App::ImportSentencesFromTabDelimFile()
{
    using namespace PhrasingTexts;
    const int answer = ShowMessageDialog(ImportQuestion, ImportQuestionExplanation, ImportNewButton, ImportMergeButton,
                                         ImportCancelButton, nullptr);
    if (answer == Cancel)
        return false;
    const bool fresh = answer == New;
    // The old database is only extended when all of it reads: a damaged one
    // would become the database in use with the new sentences in it, and one
    // that is locked or may not be read would cost the working database.
    if (!fresh && RefuseUnusableSentenceDB(ImportDatabaseName))
        return false;

    // Every file is chosen before the database is touched: a user who
    // cancels a dialog has lost nothing that the choice did not announce.
    FileDialogRequest request;
    request.title = ImportFileDialogTitle;
    request.typeName = FileTypes::ApplicationText().Name;
    QString phrasingFile;
    QString standardFile;
    if (fresh) {
        request.prompt = ImportPhrasingPrompt;
        phrasingFile = ui().chooseOpenFile(request);
        // The standard sentences are only asked for along with the phrasing.
        if (!phrasingFile.isEmpty()) {
            request.prompt = ImportStandardPrompt;
            standardFile = ui().chooseOpenFile(request);
        }
    }
    request.prompt = ImportKopfnotenPrompt;
    const QString kopfnotenFile = ui().chooseOpenFile(request);

    const std::shared_ptr<SentenceDatabase> previous = pSentenceDB;
    if (previous) {
        previous->Commit();
        previous->Close();
    }
    if (!CreateDB(ImportDatabaseName, fresh, fresh, fresh, true)) {
        ui().msgBox(DatabaseNotCreated);
        // Nothing was imported; the program goes on with the database it had.
        pSentenceDB = previous;
        if (previous)
            previous->Connect();
        return false;
    }

    RecordWriter writer(*pSentenceDB, ui());
    TabDelimitedImport import(writer, ui(), ImportEncoding::MacRoman);
    if (!phrasingFile.isEmpty()) {
        if (const auto result = import.importPhrasingFile(phrasingFile))
            ui().msgBox(phrasingImportComplete(result->linesRead, result->rowsCreated));
        qsizetype standardRows = 0;
        if (!standardFile.isEmpty()) {
            if (const auto result = import.importStandardFile(standardFile))
                standardRows = result->rowsCreated;
        }
        ui().msgBox(standardImportComplete(standardRows));
    }
    if (!kopfnotenFile.isEmpty())
        import.importKopfnotenFile(kopfnotenFile);

    pSentenceDB->Close();
    ui().msgBox(ImportQuitNotice);
    DoQuit();
    // A conduct-grade window may keep the program from quitting; it must not
    // run on without a database then.
    if (!QuitAgreed() && pPrefs)
        OpenSentenceDBwithName(pPrefs->GetSentencesDBName());
    return true;
}
