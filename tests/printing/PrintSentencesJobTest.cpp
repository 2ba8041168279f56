#include "printing/PrintSentencesJob.h"

#include "FakeSpooler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString Printout = QStringLiteral("SATZLISTENDRUCK Kelvaro\nDatum: Montag, 5. Februar 2024\n\n"
                                        "Klasse: 1-4  Arbeit : Fleiß : Haus's\nStufe: 1\n1-1  Zügig.\n\n\n");

// Points TMPDIR somewhere else for the life of the object.
class TempFolderOverride {
public:
    explicit TempFolderOverride(const QString &folder) : m_old(qgetenv("TMPDIR"))
    {
        qputenv("TMPDIR", folder.toUtf8());
    }
    ~TempFolderOverride() { qputenv("TMPDIR", m_old); }

private:
    QByteArray m_old;
};

// lpr gets exactly one argument, the print file ".KV8-Satzliste.txt" in a
// folder of its own, holding the printout as UTF-8; file and folder are gone
// when the job returns. A temporary folder whose path holds a quote is no
// trouble, since no shell reads the path.
TEST(PrintSentencesJobTest, SpoolerGetsThePrintFileWhichIsGoneAfterwards)
{
    QTemporaryDir base;
    for (const QString &tempFolder : {QDir::tempPath(), base.filePath(QStringLiteral("it's $(tmp)"))}) {
        SCOPED_TRACE(tempFolder.toStdString());
        QDir().mkpath(tempFolder);
        const TempFolderOverride temp(tempFolder);
        FakeSpooler lpr;

        EXPECT_FALSE(PrintSentencesJob::print(Printout));

        const QStringList arguments = lpr.arguments();
        ASSERT_EQ(arguments.size(), 1);
        const QFileInfo file(arguments.first());
        EXPECT_EQ(file.fileName(), u".KV8-Satzliste.txt");
        EXPECT_TRUE(file.absolutePath().startsWith(QDir(tempFolder).canonicalPath()) ||
                    file.absolutePath().startsWith(tempFolder));
        EXPECT_NE(QDir(file.absolutePath()), QDir(tempFolder)) << "not in a folder of its own";
        EXPECT_EQ(lpr.printedBytes(), Printout.toUtf8());
        EXPECT_FALSE(file.exists());
        EXPECT_FALSE(QFileInfo::exists(file.absolutePath()));
    }
}

// What lpr says when it fails reaches the user with its exit code; the file
// is gone all the same. A missing lpr, one that fails without a word and one
// that never answers are reported too, never taken for a success.
TEST(PrintSentencesJobTest, SpoolerFailuresAreReported)
{
    struct Case {
        const char *name;
        FakeSpooler::Kind kind;
        int exitCode;
        QByteArray output;
        QString text;
    };
    const Case cases[] = {
        {"error with output", FakeSpooler::Kind::Recording, 3, "lpr: Fehler: kein Standardziel\n",
         QStringLiteral("lpr: Fehler: kein Standardziel\n\nFehlercode: 3")},
        {"error without output", FakeSpooler::Kind::Recording, 1, {}, QStringLiteral("Fehlercode: 1")},
        {"missing",
         FakeSpooler::Kind::Missing,
         0,
         {},
         QStringLiteral("Der Druckbefehl \"lpr\" konnte nicht ausgeführt werden. Ist ein Drucksystem installiert?")},
        {"hanging",
         FakeSpooler::Kind::Hanging,
         0,
         {},
         QStringLiteral("Der Druckbefehl \"lpr\" hat nicht geantwortet und wurde abgebrochen.")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FakeSpooler lpr(c.kind, c.exitCode, c.output);

        // Only the hanging lpr is waited for briefly.
        const int timeoutMs = c.kind == FakeSpooler::Kind::Hanging ? 300 : PrintSentencesJob::DefaultTimeoutMs;
        const auto failure = PrintSentencesJob::print(Printout, timeoutMs);

        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->header, u"Drucker meldet Fehler!");
        EXPECT_EQ(failure->text, c.text);
        if (lpr.ran()) {
            EXPECT_FALSE(QFileInfo::exists(lpr.arguments().first()));
        }
    }
}

// Without a temporary folder to write in, nothing reaches lpr.
TEST(PrintSentencesJobTest, NoTemporaryFolderNoPrint)
{
    QTemporaryDir base;
    const QString notAFolder = base.filePath(QStringLiteral("file"));
    QFile file(notAFolder);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const TempFolderOverride temp(notAFolder);
    FakeSpooler lpr;

    const auto failure = PrintSentencesJob::print(Printout);

    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->header, u"Keine Schreiberlaubnis!");
    EXPECT_EQ(failure->text, u"Die temporäre Druckdatei konnte nicht angelegt werden");
    EXPECT_FALSE(lpr.ran());
}

} // namespace
