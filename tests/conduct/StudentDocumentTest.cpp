/*
 * Checks the student document writer and reader: the writer turns a Schueler's first name, name,
 * sex and ratings into one fixed XML form, and the reader turns bytes or a file into a
 * StudentDocumentReading. That reading holds an outcome, a parse error text and optional fields,
 * and applyTo copies the fields onto a Schueler. Each test gets its own temporary folder, a fake
 * UI, a recording owner and a sentence database built in that folder, and fresh() makes students
 * whose table comes from that catalogue. The cases cover round trips, tolerant reading, the
 * rejection of bad or oversized input, failed writes that leave the old file and no extra files,
 * characters XML cannot hold, and suggested file names.
 */
#include "conduct/StudentDocumentReader.h"
#include "conduct/StudentDocumentWriter.h"

#include "ConductFixture.h"
#include "conduct/KopfnotensaetzeTable.h"
#include "conduct/Schueler.h"
#include "support/FakeUiServices.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace ConductFixture;
using Outcome = StudentDocumentReading::Outcome;

// The declaration the writer puts before the root, with no line break between it and the root
// element.
const QByteArray Head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

class StudentDocumentTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    FakeUiServices ui;
    RecordingOwner owner;
    // Members are built in declaration order, so dir and ui already exist when build uses the
    // folder path and the UI services.
    std::shared_ptr<SentenceDatabase> db = build(dir.path(), ui);

    // A student whose table is filled from the fixture's catalogue. EXPECT_TRUE is used rather
    // than ASSERT_TRUE because gtest's ASSERT macros only work in functions returning void.
    std::unique_ptr<Schueler> fresh()
    {
        auto s = std::make_unique<Schueler>(&owner, ui, db);
        EXPECT_TRUE(initKopfnotensaetzeTable(*s));
        return s;
    }

    QString file(const QString &name) const { return dir.filePath(name); }

    // Writes the bytes to a file in the temporary folder and returns its full path. The QFile
    // closes when it leaves scope, so the file is complete before the caller reads it.
    QString put(const QString &name, const QByteArray &bytes) const
    {
        QFile out(file(name));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return out.fileName();
    }

    // Gives "<missing>" for a file that cannot be opened, so a comparison with the expected bytes
    // fails visibly instead of matching an empty file.
    static QByteArray contents(const QString &path)
    {
        QFile in(path);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<missing>");
    }

    static StudentDocumentReading parse(const QByteArray &bytes)
    {
        // QBuffer needs a pointer to a modifiable byte array, so the const input is copied first.
        // The reading then goes through the device overload of readStudentDocument rather than a
        // file path.
        QByteArray copy = bytes;
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        return readStudentDocument(buffer);
    }

    // The criterion ratings in group order.
    static std::vector<double> ratings(const Schueler &s)
    {
        // Only sentence group rows carry a criterion rating; category rows are skipped.
        std::vector<double> out;
        for (const KNTableRow &row : s.KNTable())
            if (row.isSentenceGroup())
                out.push_back(row.rating);
        return out;
    }

    static void rate(Schueler &s, const std::vector<double> &given)
    {
        // given[i] rates the group whose number is i + 1, found with empty main and sub
        // categories. For example, given[0] rates group "1".
        for (std::size_t i = 0; i < given.size(); ++i) {
            const KNTableRow row = s.KNTable()[static_cast<std::size_t>(s.findIndex({}, {}, QString::number(i + 1)))];
            s.setRating(row.mainCat, row.subCat, row.sgn, given[i]);
        }
    }
};

TEST_F(StudentDocumentTest, WritesTheFiveElementsInOrderWithoutWhitespace)
{
    auto s = fresh();
    s->setVorname(QStringLiteral("Anna"));
    s->setName(QStringLiteral("Müller"));
    s->setGeschlecht(1);
    // The digit for a rating r from 1 to 5 is 6 - r, and 0 means not rated, so {5, 0, 0, 0, 0, 0,
    // 1} becomes the digit string "1000005" below.
    rate(*s, {5, 0, 0, 0, 0, 0, 1});
    // Version is 2, "ü" is written as its two UTF-8 bytes, there is no whitespace between
    // elements, and a single newline ends the document.
    EXPECT_EQ(studentDocumentXml(*s), Head + "<KelvaroKopfnoten><Version>2</Version><Vorname>Anna</Vorname>"
                                             "<Name>M\xc3\xbcller</Name><Geschlecht>1</Geschlecht>"
                                             "<Kopfnoten>1000005</Kopfnoten></KelvaroKopfnoten>\n");

    // Empty values are empty elements; an empty table an empty digit string.
    Schueler empty(nullptr, ui);
    // Built without a database and without initKopfnotensaetzeTable, so its table has no rows and
    // its sex is 0.
    EXPECT_EQ(studentDocumentXml(empty), Head + "<KelvaroKopfnoten><Version>2</Version><Vorname></Vorname>"
                                                "<Name></Name><Geschlecht>0</Geschlecht><Kopfnoten></Kopfnoten>"
                                                "</KelvaroKopfnoten>\n");
}

TEST_F(StudentDocumentTest, RoundTripKeepsNamesSexAndEveryRating)
{
    struct Case {
        QString vorname, name;
        qint64 geschlecht;
        std::vector<double> ratings;
    };
    // The cases are non-ASCII letters, the XML special characters, all-empty names with nothing
    // rated, and outer blanks with "]]>" and a literal "&amp;", which must come back as the same
    // text.
    const Case cases[] = {
        {"Jörg-Ünal", "Çelik Straßer", 0, {5, 4, 3, 2, 1, 0, 5}},
        {"D'Arcy", "O'Neil & <Co> \"Ltd\"", 1, {1, 1, 1, 1, 1, 1, 1}},
        {"", "", 0, {0, 0, 0, 0, 0, 0, 0}},
        {"  Lea ", "]]> &amp; \u00e9\u4e2d", 1, {0, 2, 0, 4, 0, 3, 0}},
    };
    for (const Case &c : cases) {
        auto s = fresh();
        s->setVorname(c.vorname);
        s->setName(c.name);
        s->setGeschlecht(c.geschlecht);
        rate(*s, c.ratings);
        // Every case uses the same path, so each write replaces the previous case's file.
        const QString path = file(QStringLiteral("round.kvkopfnoten"));
        ASSERT_TRUE(writeStudentDocument(*s, path));

        const StudentDocumentReading read = readStudentDocument(path);
        ASSERT_EQ(read.outcome, Outcome::Read) << read.parseError.toStdString();
        // A separate fresh student, so that only what applyTo copies can make it match the
        // original.
        auto back = fresh();
        read.fields.applyTo(*back);
        EXPECT_EQ(back->getVorname(), c.vorname);
        EXPECT_EQ(back->getName(), c.name);
        EXPECT_EQ(back->getGeschlecht(), c.geschlecht);
        EXPECT_EQ(ratings(*back), c.ratings) << c.name.toStdString();
        // The category results are recomputed from the ratings read.
        for (std::size_t i = 0; i < s->KNTable().size(); ++i)
            EXPECT_DOUBLE_EQ(back->KNTable()[i].rating, s->KNTable()[i].rating) << "row " << i;
    }
}

// Elements are found by name below the root, whatever their order or their neighbours. Version is
// never a field, and Klasse is read even though the writer never writes it.
TEST_F(StudentDocumentTest, ReadsElementsByNameWhateverTheirOrderAndCompany)
{
    struct Case {
        const char *what;
        QByteArray xml;
        std::optional<QString> vorname, name;
        std::optional<qint64> geschlecht, klasse;
        std::optional<QString> kopfnoten;
    };
    // A short name for "element absent" in the case table below.
    const std::nullopt_t none = std::nullopt;
    // The columns are description, document, first name, name, sex, class and digit string. An
    // empty element (<Name/>) does not replace earlier text, while a value that starts with a
    // child element reads as empty. Sex and class take the leading whole number, so " 1.9" gives 1
    // and "10b" gives 10. Any sex other than 0 or 1 gives 0, and a class with no number gives 0.
    const Case cases[] = {
        {"another order, no Version",
         "<KelvaroKopfnoten><Kopfnoten>12</Kopfnoten><Geschlecht>1</Geschlecht><Name>B</Name>"
         "<Vorname>A</Vorname></KelvaroKopfnoten>",
         "A", "B", 1, none, "12"},
        {"repeated: the last with text wins",
         "<KelvaroKopfnoten><Vorname>A</Vorname><Vorname>C</Vorname><Name>X</Name><Name/>"
         "<Geschlecht>1</Geschlecht><Geschlecht>0</Geschlecht></KelvaroKopfnoten>",
         "C", "X", 0, none, none},
        {"missing and unknown elements, Version 1, a class",
         "<KelvaroKopfnoten><Version>1</Version><Schule>Nord</Schule><Klasse>7</Klasse>"
         "<Name>N</Name></KelvaroKopfnoten>",
         none, "N", none, 7, none},
        {"any Version", "<KelvaroKopfnoten><Version>x</Version><Vorname>V</Vorname></KelvaroKopfnoten>", "V", none,
         none, none, none},
        {"whitespace, comments, CRLF, a processing instruction",
         "<?xml version=\"1.0\"?>\r\n<!-- Kopfnoten -->\r\n<KelvaroKopfnoten>\r\n  <!-- erstes Halbjahr -->\r\n"
         "  <Vorname>Anna</Vorname>\r\n  <?note x?>\r\n  <Kopfnoten>3</Kopfnoten>\r\n</KelvaroKopfnoten>\r\n",
         "Anna", none, none, none, "3"},
        {"declared in ISO-8859-1",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><KelvaroKopfnoten><Name>M\xfcller</Name>"
         "<Vorname>J\xf6rg</Vorname></KelvaroKopfnoten>",
         "Jörg", "Müller", none, none, none},
        {"entities and CDATA",
         "<KelvaroKopfnoten><Name>O&apos;Neil &amp; &lt;Co&gt;</Name><Vorname><![CDATA[A&B]]></Vorname>"
         "</KelvaroKopfnoten>",
         "A&B", "O'Neil & <Co>", none, none, none},
        {"an element first in a value gives an empty value",
         "<KelvaroKopfnoten><Vorname>A</Vorname><Vorname><b>x</b>y</Vorname><Name>N<b>x</b>y</Name>"
         "</KelvaroKopfnoten>",
         "", "N", none, none, none},
        {"sex other than 0 and 1 reads as m",
         "<KelvaroKopfnoten><Geschlecht>5</Geschlecht><Klasse>x</Klasse></KelvaroKopfnoten>", none, none, 0, 0, none},
        {"sex and class as the leading number",
         "<KelvaroKopfnoten><Geschlecht> 1.9</Geschlecht><Klasse>10b</Klasse>"
         "</KelvaroKopfnoten>",
         none, none, 1, 10, none},
        {"a root without children", "<KelvaroKopfnoten/>", none, none, none, none, none},
    };
    for (const Case &c : cases) {
        const StudentDocumentReading read = parse(c.xml);
        // Every one of these documents must read as a student document; the case name labels each
        // failure.
        EXPECT_EQ(read.outcome, Outcome::Read) << c.what << ": " << read.parseError.toStdString();
        EXPECT_EQ(read.fields.vorname, c.vorname) << c.what;
        EXPECT_EQ(read.fields.name, c.name) << c.what;
        EXPECT_EQ(read.fields.geschlecht, c.geschlecht) << c.what;
        EXPECT_EQ(read.fields.klasse, c.klasse) << c.what;
        EXPECT_EQ(read.fields.kopfnoten, c.kopfnoten) << c.what;
    }
}

TEST_F(StudentDocumentTest, BadFilesAreToldApartAndNeverCrash)
{
    // 4096 bytes that step through byte values, so the file is neither text nor XML.
    QByteArray binary(4096, '\0');
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = static_cast<char>((i * 7919) % 256);
    struct Case {
        const char *what;
        QByteArray bytes;
        Outcome outcome;
        std::optional<QString> vorname; // what was read before the fault
    };
    // Malformed XML is a ParseError and keeps what was read before the fault. Any DOCTYPE, an
    // undeclared entity, or a root other than KelvaroKopfnoten without a namespace makes the
    // outcome NotStudentDocument. In that case not even the first name that came before the fault
    // is kept.
    const Case cases[] = {
        {"cut off", "<KelvaroKopfnoten><Vorname>Anna</Vorname><Name>Mü", Outcome::ParseError, "Anna"},
        {"broken tag", "<KelvaroKopfnoten><Vorname>Anna</Vorname><Name>N</Nam></KelvaroKopfnoten>", Outcome::ParseError,
         "Anna"},
        {"junk after the root", "<KelvaroKopfnoten><Vorname>Anna</Vorname></KelvaroKopfnoten>junk", Outcome::ParseError,
         "Anna"},
        {"empty file", "", Outcome::ParseError, std::nullopt},
        {"binary", binary, Outcome::ParseError, std::nullopt},
        {"plain text", "Anna Müller, 1524", Outcome::ParseError, std::nullopt},
        {"entity bomb",
         "<!DOCTYPE d [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
         "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">]>"
         "<KelvaroKopfnoten><Vorname>&d;&d;&d;&d;</Vorname></KelvaroKopfnoten>",
         Outcome::NotStudentDocument, std::nullopt},
        {"a document type", "<!DOCTYPE KelvaroKopfnoten><KelvaroKopfnoten><Vorname>Anna</Vorname></KelvaroKopfnoten>",
         Outcome::NotStudentDocument, std::nullopt},
        {"an entity without declaration",
         "<KelvaroKopfnoten><Vorname>Anna</Vorname><Name>&x;</Name></KelvaroKopfnoten>", Outcome::NotStudentDocument,
         std::nullopt},
        {"another root", "<Satzbausteine><Vorname>Anna</Vorname></Satzbausteine>", Outcome::NotStudentDocument,
         std::nullopt},
        {"root in a namespace of its own", "<x:Kelvaro xmlns:x=\"urn:x\"><Vorname>A</Vorname></x:Kelvaro>",
         Outcome::NotStudentDocument, std::nullopt},
    };
    for (const Case &c : cases) {
        // These cases go through a real file and the path overload; each case writes over the same
        // file.
        const StudentDocumentReading read = readStudentDocument(put(QStringLiteral("bad.kvkopfnoten"), c.bytes));
        EXPECT_EQ(read.outcome, c.outcome) << c.what;
        EXPECT_EQ(read.fields.vorname, c.vorname) << c.what;
        // Only parse errors have to come with a message.
        if (c.outcome == Outcome::ParseError) {
            EXPECT_FALSE(read.parseError.isEmpty()) << c.what;
        }
    }

    // A file far larger than any student document (50 MB) is not parsed at all.
    QFile huge(put(QStringLiteral("huge.kvkopfnoten"), "<KelvaroKopfnoten><Vorname>"));
    ASSERT_TRUE(huge.resize(50 * 1024 * 1024));
    // The file starts with an unclosed root, so parsing would give ParseError; NotStudentDocument
    // here shows the size alone decided.
    EXPECT_EQ(readStudentDocument(huge.fileName()).outcome, Outcome::NotStudentDocument);

    // A path that does not exist and a path to a folder both give Unreadable, not a parse outcome.
    EXPECT_EQ(readStudentDocument(file(QStringLiteral("missing.kvkopfnoten"))).outcome, Outcome::Unreadable);
    EXPECT_EQ(readStudentDocument(dir.path()).outcome, Outcome::Unreadable) << "a folder";
}

TEST_F(StudentDocumentTest, DigitStringsOfAnotherCatalogueChangeOnlyTheRatings)
{
    struct Case {
        QByteArray digits;
        std::vector<double> want;
    };
    const Case cases[] = {
        {"12", {5, 4, 0, 0, 0, 0, 0}},              // a smaller catalogue: the rest not rated
        {"543211234512345", {1, 2, 3, 4, 5, 5, 4}}, // a larger one: the surplus ignored
        {"1x6 9", {5, 0, 0, 0, 0, 0, 0}},           // no rating in other characters
    };
    for (const Case &c : cases) {
        // This document has a first name and a digit string but no Name element.
        const StudentDocumentReading read = parse("<KelvaroKopfnoten><Vorname>Anna</Vorname><Kopfnoten>" + c.digits +
                                                  "</Kopfnoten></KelvaroKopfnoten>");
        ASSERT_EQ(read.outcome, Outcome::Read);
        auto s = fresh();
        // Set before applyTo and expected to stay, because a field the document lacks leaves the
        // student's value unchanged.
        s->setName(QStringLiteral("Brandt"));
        read.fields.applyTo(*s);
        EXPECT_EQ(ratings(*s), c.want) << c.digits.constData();
        EXPECT_EQ(s->getName(), QStringLiteral("Brandt"));
        EXPECT_EQ(s->getVorname(), QStringLiteral("Anna"));
        // The row count stays that of the fixture catalogue, whatever the length of the digit
        // string.
        EXPECT_EQ(s->rowCount(), 13) << "the table is the catalogue's";
    }
}

TEST_F(StudentDocumentTest, AFailedWriteLeavesTheOldFile)
{
    auto s = fresh();
    s->setVorname(QStringLiteral("Anna"));
    const QString path = file(QStringLiteral("Anna.kvk"));
    // The first successful write gives the bytes that every later failure must leave in place.
    ASSERT_TRUE(writeStudentDocument(*s, path));
    const QByteArray before = contents(path);

    // An older ".kvk" file is written over in the current form.
    put(QStringLiteral("old.kvk"), "<KelvaroKopfnoten><Version>1</Version><Name>Alt</Name></KelvaroKopfnoten>");
    // The Version 1 content is replaced completely. The result matches the first write byte for
    // byte because the student is the same.
    ASSERT_TRUE(writeStudentDocument(*s, file(QStringLiteral("old.kvk"))));
    EXPECT_EQ(contents(file(QStringLiteral("old.kvk"))), before);

    s->setVorname(QStringLiteral("Berta"));
    // A regular file named "plain" cannot serve as a parent folder. The next write also shows that
    // a missing folder is not created.
    put(QStringLiteral("plain"), "a file, not a folder");
    EXPECT_FALSE(writeStudentDocument(*s, file(QStringLiteral("plain/Anna.kvk"))));
    EXPECT_FALSE(writeStudentDocument(*s, file(QStringLiteral("missing/Anna.kvk"))));
    EXPECT_FALSE(writeStudentDocument(*s, QString()));

    // A folder the user may not write to. (Root may write anywhere; then
    // there is no failure to see.)
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    // This probe checks whether the permission change really stops writing, since a superuser may
    // still write.
    QFile probe(file(QStringLiteral("probe")));
    const bool folderIsReadOnly = !probe.open(QIODevice::WriteOnly);
    probe.close();
    if (folderIsReadOnly) {
        EXPECT_FALSE(writeStudentDocument(*s, path));
    }
    // Write permission is given back so that QTemporaryDir can remove the folder after the test.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(contents(path), before);
    // Only Anna.kvk and old.kvk may match. A temporary file left by a failed write, named *.tmp,
    // *.kvk* or Anna*, would raise the count.
    EXPECT_EQ(QDir(dir.path()).entryList({"*.kvk*", "*.tmp", "Anna*"}, QDir::Files).size(), 2) << "no leftovers";
}

TEST_F(StudentDocumentTest, CharactersXmlCannotHoldAreLeftOutAndTheRestIsKept)
{
    // A character outside the Basic Multilingual Plane, so in a QString it is a surrogate pair;
    // left(1) and right(1) below are its two halves alone.
    const QString emoji = QStringLiteral("\U0001F600");
    struct Case {
        QString given, kept;
    };
    // Control characters are removed but the tab stays. U+FFFE, U+FFFF and lone surrogate halves
    // are removed, and a complete pair and other non-ASCII letters stay.
    const Case cases[] = {
        {QStringLiteral("A\x01n\x08n\x1f"
                        "a"),
         "Anna"},
        {QStringLiteral("Tab\tbleibt"), QStringLiteral("Tab\tbleibt")},
        {QStringLiteral("Ende\uFFFE\uFFFF"), "Ende"},
        {QStringLiteral("Halb") + emoji.left(1) + QStringLiteral("es") + emoji.right(1), "Halbes"},
        {emoji + QStringLiteral("\u00e9\u4e2d"), emoji + QStringLiteral("\u00e9\u4e2d")},
    };
    for (const Case &c : cases) {
        auto s = fresh();
        s->setVorname(c.given);
        s->setName(c.given);
        s->setGeschlecht(1);
        rate(*s, {5, 4, 3, 2, 1, 0, 5});
        const QString path = file(QStringLiteral("Zeichen.kvkopfnoten"));
        // Writing still succeeds after the filtering, and the other fields are unaffected.
        ASSERT_TRUE(writeStudentDocument(*s, path)) << c.kept.toStdString();

        const StudentDocumentReading read = readStudentDocument(path);
        ASSERT_EQ(read.outcome, Outcome::Read) << read.parseError.toStdString();
        EXPECT_EQ(read.fields.vorname, c.kept);
        EXPECT_EQ(read.fields.name, c.kept);
        EXPECT_EQ(read.fields.geschlecht, 1);
        // The ratings 5, 4, 3, 2, 1, 0, 5 give the digits 1, 2, 3, 4, 5, 0, 1.
        EXPECT_EQ(read.fields.kopfnoten, QStringLiteral("1234501"));
    }
}

TEST_F(StudentDocumentTest, ADocumentLargerThanTheReaderTakesIsNotWritten)
{
    auto s = fresh();
    s->setVorname(QStringLiteral("Anna"));
    const QString path = file(QStringLiteral("Anna.kvkopfnoten"));
    ASSERT_TRUE(writeStudentDocument(*s, path));
    const QByteArray before = contents(path);

    // The escaped name alone takes 20000 × 5 = 100000 bytes.
    s->setName(QString(20000, u'&')); // each written as "&amp;"
    // The writer refuses this document, and the file from the earlier write keeps its old bytes.
    EXPECT_FALSE(writeStudentDocument(*s, path));
    EXPECT_EQ(contents(path), before);
}

TEST_F(StudentDocumentTest, SuggestedNames)
{
    Schueler s(nullptr, ui);
    // The name form is "Name, Vorname", so two empty names still give the comma and the blank.
    EXPECT_EQ(suggestedDocumentName(s), QStringLiteral(", .kvkopfnoten"));
    // Without a file path, the copy name is the plain suggested document name.
    EXPECT_EQ(suggestedCopyName(QString(), s), QStringLiteral(", .kvkopfnoten"));
    s.setName(QStringLiteral("Müller"));
    s.setVorname(QStringLiteral("Anna"));
    EXPECT_EQ(suggestedDocumentName(s), QStringLiteral("Müller, Anna.kvkopfnoten"));
    s.setName(QStringLiteral("Meier/Schulze"));
    // A slash would split the file name into folders, so it becomes a hyphen.
    EXPECT_EQ(suggestedDocumentName(s), QStringLiteral("Meier-Schulze, Anna.kvkopfnoten"));

    struct Case {
        QString file, want;
    };
    // " Kopie" goes before the ".kvkopfnoten" extension, repeats on a copy of a copy, and the
    // extension comes out lower case. A ".kvk" name comes back unchanged. Only the file's own last
    // extension is split off, never a folder name or an earlier ".kvkopfnoten".
    const Case cases[] = {
        {"/home/l/7b/Müller, Anna.kvkopfnoten", "Müller, Anna Kopie.kvkopfnoten"},
        {"/home/l/7b/Anna Kopie.kvkopfnoten", "Anna Kopie Kopie.kvkopfnoten"},
        {"/home/l/7b/Anna.kvk", "Anna.kvk"},
        {"/home/l/x.kvkopfnoten.bak/Anna.KVKOPFNOTEN", "Anna Kopie.kvkopfnoten"},
        {"/home/l/a.kvkopfnoten.kvkopfnoten", "a Kopie.kvkopfnoten.kvkopfnoten"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(suggestedCopyName(c.file, s), c.want) << c.file.toStdString();
}

} // namespace
