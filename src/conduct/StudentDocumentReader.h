#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

class QIODevice;
class Schueler;

// The values a student document gave, each only when the document had it
// with text; when an element comes more than once the last one counts.
struct StudentDocumentFields {
    std::optional<QString> vorname;
    std::optional<QString> name;
    std::optional<qint64> geschlecht; // 0 "m" or 1 "w"
    std::optional<qint64> klasse;
    std::optional<QString> kopfnoten; // the rating digit string

    // Hands the values to the record through its setters; the digit string
    // last, so that its roll-up is the record's final state.
    void applyTo(Schueler &s) const;
};

// What reading a student document found.
struct StudentDocumentReading {
    enum class Outcome {
        Read,               // a student document, read to its end
        ParseError,         // not well-formed XML; `fields` holds what came before the fault
        NotStudentDocument, // another root element, a DTD or entity reference, or far too large
        Unreadable,         // no plain file, or it could not be opened
    };

    Outcome outcome = Outcome::Read;
    // The XML reader's own message for a parse error.
    QString parseError;
    StudentDocumentFields fields;
};

// Reads a student document (".kvkopfnoten" or the older ".kvk", which has the
// same form) in the encoding its XML declaration names. Whitespace, comments
// and elements of other names are passed over; an element without text
// changes nothing; the order of the elements does not matter. Each value is
// cut at the field limit. Only a plain file is read: a pipe or a device of
// that name is Unreadable, and never waited for.
StudentDocumentReading readStudentDocument(const QString &path);
StudentDocumentReading readStudentDocument(QIODevice &device);
