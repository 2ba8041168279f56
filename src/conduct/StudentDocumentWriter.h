#pragma once

#include <QByteArray>
#include <QString>

class Schueler;

// The student document of a record: UTF-8 with an XML declaration, the root
// `KelvaroKopfnoten` and its children `Version`, `Vorname`, `Name`,
// `Geschlecht` and `Kopfnoten` in this order, without whitespace between
// them. The values come from the record, not from any window; characters XML
// cannot hold are left out of the names. Empty when the XML writer failed.
QByteArray studentDocumentXml(const Schueler &s);

// Writes the record's document to `path` in one piece: the file is replaced
// only when the whole document was written, so a failed write leaves the
// previous file as it was. False when it could not be written, also when the
// document came out larger than the reader takes.
bool writeStudentDocument(const Schueler &s, const QString &path);

// The file name the save dialog suggests for a student: last name, ", ",
// first name and ".kvkopfnoten". A "/" in a name, which no file name may
// hold, becomes "-".
QString suggestedDocumentName(const Schueler &s);

// The name the save-as dialog suggests: for a document with a file, the
// file's name with " Kopie" before its first ".kvkopfnoten" (a name without
// it, such as an older ".kvk" file's, unchanged); without a file, the name of
// suggestedDocumentName.
QString suggestedCopyName(const QString &file, const Schueler &s);
