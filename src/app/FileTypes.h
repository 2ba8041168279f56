#pragma once

#include <QString>

#include <vector>

// A file type of the program. Linux has no type registry, so the Mac codes,
// the Imported flag and the identifier are kept as plain data; the program
// itself uses only Name, Extensions and Description.
struct FileType {
    QString Name;       // by this the program filters dialogs and tells documents apart
    QString Extensions; // one extension with its dot (".rbd"), or empty
    // What the teacher calls such a file; the file dialogs offer the type
    // under it, since the name is a code nobody reads.
    QString Description;
    QString MacType;
    QString MacCreator;
    QString MIMEType;
    bool Imported = true; // false for the program's own document types
    QString ConformsTo;
    QString UTI;
};

// The eight file types, in the order in which they are registered. That
// order matters: several types share ".rbd", and a file is typed by the first
// registered type that fits it, so a handed-over ".rbd" file is typed as the
// framework database "Vintrel/newdatabase".
namespace FileTypes {

// Fills the eight types once; later calls do nothing. The accessors call it
// themselves, so using a type before start-up registered them is safe.
void _Initialize();

// All eight types in registration order; the accessors below return
// references into this list, which never changes after it was filled.
const std::vector<FileType> &pAllFileTypes();

const FileType &VintrelNewdatabase();
const FileType &VintrelDatabase();
const FileType &ZotraSentenceDB();
const FileType &ApplicationBinary();
const FileType &ZotraSchueler1XML();
const FileType &ApplicationText();
const FileType &ZotraSchueler2XML();
const FileType &Text();

// The name of the first registered type whose extension ends the file's name
// (letter case ignored); empty when no type fits.
QString typeNameForFile(const QString &path);

// The extension, with its dot, of the type of that name; empty for an
// unknown name or a type without extension.
QString extensionFor(const QString &typeName);

// A QFileDialog name filter for the type of that name: its description and
// its pattern ("Kopfnoten-Schüler (*.kvkopfnoten)"); a type without
// extension offers every file under its description ("Programm (*)"), an
// empty or unknown name every file as such ("Alle Dateien (*)").
QString nameFilterFor(const QString &typeName);

} // namespace FileTypes
