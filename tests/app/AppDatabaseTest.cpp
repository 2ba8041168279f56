// The application object keeps the preferences in step with the database the
// user picked, and leaves them alone when the stored name was found.
#include "ShellFixture.h"

#include "app/PreferencesStore.h"
#include "phrasing/BlockedDatabase.h"
#include "phrasing/DatabaseCredentials.h"
#include "phrasing/DatabaseSchema.h"
#include "phrasing/PhrasingTexts.h"
#include "phrasing/RecordWriter.h"
#include "prefs_dialog/PrefsDialog.h"
#include "sentence_window/SentenceWindow.h"
#include "support/ReadingForbidden.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

QString storedDatabaseName(const QString &home)
{
    return PreferencesStore::ReadPrefs(home, VersionInfo()).prefs->GetSentencesDBName();
}

// A teacher's text file that carries the database extension.
QString writeNotes(const QTemporaryDir &folder)
{
    const QString notes = folder.filePath(QStringLiteral("notes.rbd"));
    QFile file(notes);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Elternabend am Dienstag\n");
    return notes;
}

} // namespace

TEST_F(ShellTest, APickedDatabaseIsRememberedInThePreferencesAtOnce)
{
    writePrefs(QStringLiteral("weg.rbd"));
    app->pPrefs = PreferencesStore::ReadPrefs(home.path(), VersionInfo()).prefs;
    const QString picked = makeDatabase(QStringLiteral("Gewählt.rbd"));
    ui.openFileAnswers << picked;

    ASSERT_TRUE(app->OpenSentenceDBwithName(QStringLiteral("weg.rbd")));

    const QString absolute = QFileInfo(picked).absoluteFilePath();
    EXPECT_EQ(app->pPrefs->GetSentencesDBName(), absolute);
    EXPECT_EQ(storedDatabaseName(home.path()), absolute) << "the choice must survive a crash";
}

TEST_F(ShellTest, AFoundOrUnopenableDatabaseLeavesThePreferencesAsTheyWere)
{
    const QString found = makeDatabase();
    writePrefs(found);
    app->pPrefs = PreferencesStore::ReadPrefs(home.path(), VersionInfo()).prefs;
    ASSERT_TRUE(app->OpenSentenceDBwithName(found));
    EXPECT_TRUE(ui.openFileRequests.isEmpty());

    const QString junk = folder.filePath(QStringLiteral("keine.rbd"));
    QFile file(junk);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("keine Datenbank");
    file.close();
    ui.openFileAnswers << junk;
    EXPECT_FALSE(app->OpenSentenceDBwithName(QStringLiteral("weg.rbd")));

    EXPECT_EQ(app->pPrefs->GetSentencesDBName(), found);
    EXPECT_EQ(storedDatabaseName(home.path()), found);
}

// A file that is not a phrasing database, handed to the program while it runs
// or named in the preferences at the next start, neither replaces the working
// database nor locks the teacher out.
TEST_F(ShellTest, AFileThatIsNoDatabaseNeverReplacesTheWorkingOneNorLocksOut)
{
    startUp();
    const QString working = app->pSentenceDB->DatabaseFile;
    const QString storedName = app->pPrefs->GetSentencesDBName();
    const QString notes = writeNotes(folder);

    app->Event_OpenDocument(notes);
    settle();

    ASSERT_EQ(ui.okDialogs.size(), 1);
    EXPECT_EQ(ui.okDialogs[0].header, u"Keine Doveduduzodezedozuv-Datenbank!");
    EXPECT_TRUE(ui.okDialogs[0].text.contains(QDir::toNativeSeparators(notes)));
    EXPECT_TRUE(ui.msgBoxes.isEmpty()) << "no word of a database in use";
    EXPECT_TRUE(app->pSentenceDB->isConnected());
    EXPECT_EQ(app->pSentenceDB->DatabaseFile, working);
    EXPECT_EQ(app->pPrefs->GetSentencesDBName(), storedName);
    EXPECT_EQ(storedDatabaseName(home.path()), storedName);
}

// Start-up builds the sentence window while it connects; the chooser offered
// for a file that is no database decides whether that window opens, or goes
// again without staying behind as a window of the program.
class StartOnNoDatabase : public ShellTest, public ::testing::WithParamInterface<bool> {};

TEST_P(StartOnNoDatabase, OffersTheChooserAndOpensThePickedFileOrQuitsWithoutAWindow)
{
    const bool picked = GetParam();
    const QString notes = writeNotes(folder);
    writePrefs(notes);
    const QString good = makeDatabase();
    if (picked)
        ui.openFileAnswers << good;

    app->Event_Open();

    EXPECT_EQ(ui.openFileRequests.size(), 1);
    ASSERT_GE(ui.okDialogs.size(), 1);
    EXPECT_TRUE(ui.okDialogs[0].text.contains(QDir::toNativeSeparators(notes)));
    if (picked) {
        EXPECT_TRUE(quitCodes.isEmpty());
        ASSERT_TRUE(app->pSentenceDB->isConnected());
        EXPECT_EQ(app->pSentenceDB->DatabaseFile, QFileInfo(good).absoluteFilePath());
        EXPECT_EQ(storedDatabaseName(home.path()), QFileInfo(good).absoluteFilePath());
        ASSERT_TRUE(SentenceWindow::existing());
        EXPECT_TRUE(SentenceWindow::existing()->isVisible());
    } else {
        EXPECT_EQ(quitCodes, QList<int>{0});
        EXPECT_EQ(SentenceWindow::existing(), nullptr);
        EXPECT_EQ(app->WindowCount(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Shell, StartOnNoDatabase, ::testing::Values(true, false),
                         [](const auto &info) { return std::string(info.param ? "Picked" : "Cancelled"); });

// The preferences dialog closes the working database before it opens the one
// now named; when that fails, the working one is opened again and named in
// the preferences once more.
TEST_F(ShellTest, AFailedChangeOfDatabaseGoesOnWithTheWorkingOne)
{
    startUp();
    const QString working = app->pSentenceDB->DatabaseFile;
    const QString storedName = app->pPrefs->GetSentencesDBName();
    app->pSentenceDB->Commit();
    app->pSentenceDB->Close();
    app->pPrefs->SetSentencesDBName(folder.filePath(QStringLiteral("weg.rbd")));

    EXPECT_FALSE(app->OpenSentenceDBwithName(app->pPrefs->GetSentencesDBName()));

    EXPECT_TRUE(app->pSentenceDB->isConnected());
    EXPECT_EQ(app->pSentenceDB->DatabaseFile, working);
    EXPECT_EQ(app->pPrefs->GetSentencesDBName(), storedName);
    EXPECT_EQ(storedDatabaseName(home.path()), storedName);
}

// A file cut inside its last page still opens (opening reads only the
// schema), but its lists cannot be read whole: the teacher is told once.
TEST_F(ShellTest, ADamagedDatabaseIsSaidOnceInsteadOfShowingPartialLists)
{
    // An encrypted page that fails its check shows wherever the cut falls.
    for (const bool encrypted : {true}) {
        SCOPED_TRACE(encrypted ? "encrypted" : "plain");
        ui.okDialogs.clear();
        const QString path = folder.filePath(encrypted ? QStringLiteral("cut.rbd") : QStringLiteral("cut-plain.rbd"));
        {
            FakeUiServices quiet;
            SentenceDatabase db;
            db.DatabaseFile = path;
            db.EncryptionKey = encrypted ? DatabaseCredentials::EncryptionKey : QString();
            ASSERT_TRUE(db.CreateDatabaseFile());
            ASSERT_TRUE(db.SQLExecute(DatabaseSchema::CreateSaetze));
            RecordWriter writer(db, quiet);
            for (int nr = 1; nr <= 200; ++nr)
                ASSERT_TRUE(writer.InsertDBRec(QStringLiteral("Ober"), QStringLiteral("Kategorie %1").arg(nr),
                                               QString(), 1, 1, 10, nr, QString(300, u'x'), QString()));
        }
        QFile file(path);
        ASSERT_TRUE(file.resize(file.size() - 300));

        ASSERT_TRUE(app->OpenSentenceDBwithName(path));
        app->GetCategories(QStringLiteral("1"));
        app->GetSuperCategories(QStringLiteral("1"));

        ASSERT_EQ(ui.okDialogs.size(), 1) << app->pSentenceDB->ErrorCode();
        EXPECT_EQ(ui.okDialogs[0].header, u"Datenbank beschädigt!");
        EXPECT_TRUE(ui.okDialogs[0].text.endsWith(QDir::toNativeSeparators(path)));
        EXPECT_TRUE(app->pKVCategories.isEmpty()) << "no partial list as if all were well";
    }
}

// A database that another program holds locked, or that the teacher may not
// read, may well be a phrasing database: it is said as what it is, on every
// road by which a database is opened, and the working database stays in use
// and in the preferences.
enum class Road { StartUp, ChosenInPreferences, HandedOver, DuFormReopensIt, MergedByImport };
enum class Block { InUse, NotReadable };

struct BlockedCase {
    const char *name;
    Road road;
    Block block;
    friend void PrintTo(const BlockedCase &c, std::ostream *out) { *out << c.name; }
};

class BlockedDatabase : public ShellTest, public ::testing::WithParamInterface<BlockedCase> {
protected:
    // The tests hold their locks for good; a short wait keeps them quick.
    void SetUp() override
    {
        ShellTest::SetUp();
        SentenceDatabase::setLockWait(std::chrono::milliseconds(200));
    }
    void TearDown() override
    {
        SentenceDatabase::setLockWait(SentenceDatabase::DefaultLockWait);
        ShellTest::TearDown();
    }

    // Blocks the file the chosen way for as long as the result lives; none
    // when this machine cannot refuse the user to read a file.
    std::shared_ptr<void> blockFile(const QString &file)
    {
        if (GetParam().block == Block::InUse) {
            auto held = std::make_shared<HeldByAnotherProgram>(file);
            EXPECT_TRUE(held->holds());
            return held;
        }
        auto forbidden = std::make_shared<ReadingForbidden>(file);
        if (!forbidden->whyNot().isEmpty())
            return nullptr;
        return forbidden;
    }

    // The dialogs that named the file (the Du form's note names none).
    QList<FakeUiServices::OKDialogCall> refusalsOf(const QString &file) const
    {
        QList<FakeUiServices::OKDialogCall> refusals;
        for (const auto &dialog : ui.okDialogs) {
            if (dialog.text.endsWith(QDir::toNativeSeparators(file)))
                refusals << dialog;
        }
        return refusals;
    }
};

TEST_P(BlockedDatabase, IsSaidAsWhatItIsAndTheWorkingDatabaseStays)
{
    const Road road = GetParam().road;
    const bool inUse = GetParam().block == Block::InUse;
    // The import extends the database of this name in the working folder.
    const QString working = makeDatabase(QStringLiteral("Zuveruzirodereruzed2010.rbd"));
    const bool blocksTheWorkingOne = road == Road::DuFormReopensIt || road == Road::MergedByImport;
    const QString blocked = blocksTheWorkingOne ? working : makeDatabase(QStringLiteral("Gesperrt.rbd"));
    writePrefs(road == Road::StartUp ? blocked : working);
    std::shared_ptr<void> block;
    if (road == Road::StartUp) {
        block = blockFile(blocked);
        ui.openFileAnswers << working; // the teacher picks another after the message
        app->Event_Open();
    } else {
        app->Event_Open();
        ASSERT_TRUE(app->pSentenceDB->isConnected());
        block = blockFile(blocked);
    }
    if (!block)
        GTEST_SKIP() << "this machine lets the user read a file of mode 000";

    switch (road) {
    case Road::StartUp:
        break;
    case Road::ChosenInPreferences: {
        PrefsDialog *dialog = PrefsDialog::instance();
        dialog->Show();
        ui.openFileAnswers << blocked << QString(); // refused, the teacher gives up
        QTest::mouseClick(dialog->SelectDBButton(), Qt::LeftButton);
        EXPECT_EQ(ui.openFileRequests.size(), 2) << "the chooser comes again";
        QTest::mouseClick(dialog->SaveButton(), Qt::LeftButton);
        break;
    }
    case Road::HandedOver:
        app->Event_OpenDocument(blocked);
        break;
    case Road::DuFormReopensIt: {
        PrefsDialog *dialog = PrefsDialog::instance();
        dialog->Show();
        QTest::mouseClick(dialog->UseDuCheckBox(), Qt::LeftButton);
        QTest::mouseClick(dialog->SaveButton(), Qt::LeftButton);
        break;
    }
    case Road::MergedByImport:
        ui.messageDialogAnswers << 0; // "Alte ergänzen"
        app->ImportSentencesFromTabDelimFile();
        EXPECT_TRUE(ui.openFileRequests.isEmpty()) << "refused before any file is asked for";
        break;
    }
    settle();

    const auto refusals = refusalsOf(blocked);
    ASSERT_EQ(refusals.size(), 1);
    EXPECT_EQ(refusals[0].header, inUse ? u"Datenbank in Benutzung!" : u"Datenbank nicht lesbar!");
    EXPECT_EQ(refusals[0].text, (inUse ? PhrasingTexts::DatabaseInUseText : PhrasingTexts::DatabaseNotReadableText) +
                                    u'\n' + QDir::toNativeSeparators(QFileInfo(blocked).absoluteFilePath()));
    EXPECT_TRUE(ui.msgBoxes.isEmpty()) << ui.msgBoxes.join(u'|').toStdString();
    EXPECT_TRUE(quitCodes.isEmpty());
    block.reset();
    ASSERT_TRUE(app->pSentenceDB->isConnected());
    EXPECT_EQ(app->pSentenceDB->DatabaseFile, QFileInfo(working).absoluteFilePath());
    EXPECT_TRUE(app->pSentenceDB->SQLSelect(QStringLiteral("select count(*) from Saetze"))) << "and it answers";
    EXPECT_EQ(storedDatabaseName(home.path()), QFileInfo(working).absoluteFilePath());
}

INSTANTIATE_TEST_SUITE_P(
    Shell, BlockedDatabase,
    ::testing::Values(BlockedCase{"InUseAtStartUp", Road::StartUp, Block::InUse},
                      BlockedCase{"NotReadableAtStartUp", Road::StartUp, Block::NotReadable},
                      BlockedCase{"InUseChosenInPreferences", Road::ChosenInPreferences, Block::InUse},
                      BlockedCase{"NotReadableChosenInPreferences", Road::ChosenInPreferences, Block::NotReadable},
                      BlockedCase{"InUseHandedOver", Road::HandedOver, Block::InUse},
                      BlockedCase{"NotReadableHandedOver", Road::HandedOver, Block::NotReadable},
                      BlockedCase{"InUseWhenTheDuFormReopensIt", Road::DuFormReopensIt, Block::InUse},
                      BlockedCase{"NotReadableWhenTheDuFormReopensIt", Road::DuFormReopensIt, Block::NotReadable},
                      BlockedCase{"InUseMergedByImport", Road::MergedByImport, Block::InUse},
                      BlockedCase{"NotReadableMergedByImport", Road::MergedByImport, Block::NotReadable}),
    [](const auto &info) { return std::string(info.param.name); });
