/*
 * Builds a table of eight file types once, in a fixed order, and answers questions about it. The
 * named accessors return references into the table by index. typeNameForFile picks a type from a
 * file's last suffix, and extensionFor and nameFilterFor look a type up by its name. Every entry
 * point fills the table first, so no call order is needed.
 */
#include "app/FileTypes.h"

#include <QFileInfo>

namespace FileTypes {
namespace {

// Positions in the registry: they must follow the order of the push_back calls in _Initialize, and
// kTypeCount sizes the reservation there.
enum Index {
    kVintrelNewdatabase,
    kVintrelDatabase,
    kZotraSentenceDB,
    kApplicationBinary,
    kZotraSchueler1XML,
    kApplicationText,
    kZotraSchueler2XML,
    kText,
    kTypeCount
};

std::vector<FileType> &registry()
{
    // A function-local static exists from the first call on, whatever the order in which static
    // objects are built.
    static std::vector<FileType> types;
    return types;
}

// The teacher's words for the kinds of file, as the program's menus and
// messages use them.
const char *const DatabaseKind = "Doveduduzodezedozuv-Datenbank";
const char *const StudentKind = "Kopfnoten-Schüler";
const char *const OldStudentKind = "Ältere Kopfnoten-Schüler";
const char *const TextKind = "Textdokument";
const char *const ProgramKind = "Programm";
const char *const EveryFileFilter = "Alle Dateien (*)";

FileType makeType(const char *name, const char *extension, const char *description, const char *macType,
                  const char *macCreator, bool imported, const char *utiLastPart)
{
    FileType type;
    type.Name = QString::fromLatin1(name);
    type.Extensions = QString::fromLatin1(extension);
    // The description is decoded as UTF-8 because the kind names hold umlauts; the other strings
    // are plain ASCII codes.
    type.Description = QString::fromUtf8(description);
    type.MacType = QString::fromLatin1(macType);
    type.MacCreator = QString::fromLatin1(macCreator);
    type.Imported = imported;
    // An empty last part gives no UTI at all rather than the bare prefix, as for
    // application/binary.
    if (*utiLastPart)
        type.UTI = QStringLiteral("de.quorvel.zotra.") + QString::fromLatin1(utiLastPart);
    return type;
}

const FileType &typeAt(Index index)
{
    _Initialize();
    return registry()[index];
}

const FileType *typeNamed(const QString &typeName)
{
    // An empty name yields null at once, which nameFilterFor turns into the every-file filter.
    if (typeName.isEmpty())
        return nullptr;
    // The first match in registration order; the eight names in the table all differ.
    for (const FileType &type : pAllFileTypes()) {
        if (type.Name == typeName)
            return &type;
    }
    return nullptr;
}

} // namespace

void _Initialize()
{
    std::vector<FileType> &types = registry();
    // A non-empty table is a full one, since it is only ever filled here, all at once.
    if (!types.empty())
        return;
    // Filled completely here and never appended to again, so references
    // handed out by the accessors stay valid for the whole run.
    types.reserve(kTypeCount);
    types.push_back(makeType("Vintrel/newdatabase", ".rbd", DatabaseKind, "VDBf", "????", true, "vintrel-newdatabase"));
    types.push_back(makeType("Vintrel/database", ".rbd", DatabaseKind, "VDBf", "VNTL", true, "vintrel-database"));
    types.push_back(makeType("Zotra/SentenceDB", ".rbd", DatabaseKind, "????", "KVcp", false, "sentencedatabase"));
    types.push_back(makeType("application/binary", "", ProgramKind, "", "", true, ""));
    types.push_back(makeType("Zotra/schueler1", ".kvk", OldStudentKind, "TEXT", "KVcp", true, "kopfnoten-old"));
    types.push_back(makeType("application/text", ".txt", TextKind, "TEXT", "????", true, ""));
    types.push_back(makeType("Zotra/schueler2", ".kvkopfnoten", StudentKind, "TEXT", "KVcp", false, "kopfnoten"));
    types.push_back(makeType("text", "", TextKind, "TEXT", "R*ch", true, ""));
}

const std::vector<FileType> &pAllFileTypes()
{
    _Initialize();
    return registry();
}

const FileType &VintrelNewdatabase()
{
    return typeAt(kVintrelNewdatabase);
}
const FileType &VintrelDatabase()
{
    return typeAt(kVintrelDatabase);
}
const FileType &ZotraSentenceDB()
{
    return typeAt(kZotraSentenceDB);
}
const FileType &ApplicationBinary()
{
    return typeAt(kApplicationBinary);
}
const FileType &ZotraSchueler1XML()
{
    return typeAt(kZotraSchueler1XML);
}
const FileType &ApplicationText()
{
    return typeAt(kApplicationText);
}
const FileType &ZotraSchueler2XML()
{
    return typeAt(kZotraSchueler2XML);
}
const FileType &Text()
{
    return typeAt(kText);
}

QString typeNameForFile(const QString &path)
{
    // Only the last suffix counts, so "a.kvk" is no ".kvkopfnoten" and
    // "b.kvkopfnoten" no ".kvk".
    const QString suffix = QFileInfo(path).suffix();
    if (suffix.isEmpty())
        return {};
    for (const FileType &type : pAllFileTypes()) {
        // Types whose extension is empty or just a dot are skipped; mid(1) drops the dot. Example:
        // "Notes.RBD" has the suffix "RBD", which first matches ".rbd" of Vintrel/newdatabase.
        if (type.Extensions.size() > 1 && type.Extensions.mid(1).compare(suffix, Qt::CaseInsensitive) == 0)
            return type.Name;
    }
    return {};
}

QString extensionFor(const QString &typeName)
{
    const FileType *type = typeNamed(typeName);
    return type ? type->Extensions : QString();
}

QString nameFilterFor(const QString &typeName)
{
    const FileType *type = typeNamed(typeName);
    if (!type)
        return QString::fromUtf8(EveryFileFilter);
    // Example: Zotra/schueler2 gives "Kopfnoten-Schüler (*.kvkopfnoten)"; application/binary, with
    // an empty extension, gives "Programm (*)".
    return type->Description + QStringLiteral(" (*") + type->Extensions + u')';
}

} // namespace FileTypes
