/*
 * Checks the program's file-type registry: eight types in a fixed order, and that a second
 * initialisation adds none. Also that each accessor returns the registered object itself, and how
 * a path is mapped to a type name and a type name to a dialog filter and default extension.
 * Mapping a path picks the first registered type whose extension matches.
 */
#include "app/FileTypes.h"

#include <gtest/gtest.h>

TEST(FileTypes, EightTypesInRegistrationOrder)
{
    const char *const names[] = {"Vintrel/newdatabase", "Vintrel/database", "Zotra/SentenceDB", "application/binary",
                                 "Zotra/schueler1",     "application/text", "Zotra/schueler2",  "text"};
    const char *const extensions[] = {".rbd", ".rbd", ".rbd", "", ".kvk", ".txt", ".kvkopfnoten", ""};

    FileTypes::_Initialize();
    // After the second call the count is still 8.
    FileTypes::_Initialize(); // a second start-up step must not register them again
    const std::vector<FileType> &all = FileTypes::pAllFileTypes();
    ASSERT_EQ(all.size(), 8u);
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i].Name, QString::fromLatin1(names[i])) << i;
        EXPECT_EQ(all[i].Extensions, QString::fromLatin1(extensions[i])) << i;
    }

    // The accessors hand out the registered objects themselves.
    const FileType *const accessed[] = {&FileTypes::VintrelNewdatabase(), &FileTypes::VintrelDatabase(),
                                        &FileTypes::ZotraSentenceDB(),    &FileTypes::ApplicationBinary(),
                                        &FileTypes::ZotraSchueler1XML(),  &FileTypes::ApplicationText(),
                                        &FileTypes::ZotraSchueler2XML(),  &FileTypes::Text()};
    // Equal addresses show that the accessors return references into the vector itself, one for
    // each index.
    for (size_t i = 0; i < all.size(); ++i)
        EXPECT_EQ(accessed[i], &all[i]) << i;
    EXPECT_EQ(&FileTypes::ZotraSchueler2XML(), &FileTypes::ZotraSchueler2XML());

    EXPECT_EQ(FileTypes::ZotraSchueler2XML().UTI, u"de.quorvel.zotra.kopfnoten");
    EXPECT_EQ(FileTypes::ZotraSchueler1XML().UTI, u"de.quorvel.zotra.kopfnoten-old");
    EXPECT_TRUE(FileTypes::ApplicationText().UTI.isEmpty());
}

TEST(FileTypes, FilesAreTypedByTheFirstTypeWithTheirExtension)
{
    struct Case {
        const char *path, *typeName;
    };
    // Three types share ".rbd", and the first in registration order wins. "DB.RBD" shows that the
    // case of the extension does not matter. Only the last suffix counts, so ".kvk.bak" matches
    // nothing. A file with no extension does not take the type that has none.
    const Case cases[] = {
        {"/home/u/Zuveruzirodereruzed2010.rbd", "Vintrel/newdatabase"}, // framework type wins over the sentence DB
        {"/home/u/DB.RBD", "Vintrel/newdatabase"},
        {"liste.txt", "application/text"},
        {"/tmp/Anna Muster.kvkopfnoten", "Zotra/schueler2"},
        {"/tmp/alt.kvk", "Zotra/schueler1"},
        {"/tmp/archiv.kvk.bak", ""},
        {"/tmp/Makefile", ""},
        {"/tmp/bild.png", ""},
        {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FileTypes::typeNameForFile(QString::fromUtf8(c.path)), QString::fromUtf8(c.typeName)) << c.path;
}

TEST(FileTypes, DialogFiltersOfferTheFilesOfTheType)
{
    // The teacher reads what kind of file is offered, never the type's code.
    // The extension is also the one a save dialog adds to a name typed without it.
    struct Case {
        const char *typeName, *filter, *extension;
    };
    // A type with an empty extension gets the pattern "(*)". An unknown name, or one differing
    // only in case, falls back to "Alle Dateien (*)" with no extension.
    const Case cases[] = {
        {"Zotra/SentenceDB", "Doveduduzodezedozuv-Datenbank (*.rbd)", ".rbd"},
        {"Zotra/schueler2", "Kopfnoten-Schüler (*.kvkopfnoten)", ".kvkopfnoten"},
        {"application/text", "Textdokument (*.txt)", ".txt"},
        {"application/binary", "Programm (*)", ""},
        {"", "Alle Dateien (*)", ""},
        {"zotra/schueler2", "Alle Dateien (*)", ""}, // type names are compared exactly
    };
    for (const Case &c : cases) {
        EXPECT_EQ(FileTypes::nameFilterFor(QString::fromUtf8(c.typeName)), QString::fromUtf8(c.filter)) << c.typeName;
        EXPECT_EQ(FileTypes::extensionFor(QString::fromUtf8(c.typeName)), QString::fromUtf8(c.extension)) << c.typeName;
    }
}
