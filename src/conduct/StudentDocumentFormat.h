#pragma once

#include <QString>

// The student document: one XML file per student with the root element
// `KelvaroKopfnoten` and one child element per value, elements and text only.
// It keeps the names, the sex and the criterion ratings (as the rating digit
// string); weights and criterion texts live in the phrasing database.
namespace StudentDocumentFormat {

inline const QString Root = QStringLiteral("KelvaroKopfnoten");
inline const QString Version = QStringLiteral("Version");
inline const QString Vorname = QStringLiteral("Vorname");
inline const QString Name = QStringLiteral("Name");
inline const QString Geschlecht = QStringLiteral("Geschlecht");
inline const QString Kopfnoten = QStringLiteral("Kopfnoten");
// Read when present; the program never writes it.
inline const QString Klasse = QStringLiteral("Klasse");

// The version the writer puts into `Version`; the reader ignores the value.
inline const QString CurrentVersion = QStringLiteral("2");

// The extension of the document and the text the save-as suggestion puts
// before it.
inline const QString Extension = QStringLiteral(".kvkopfnoten");
inline const QString CopyExtension = QStringLiteral(" Kopie.kvkopfnoten");
inline const QString NameSeparator = QStringLiteral(", ");

// The most characters a value may have: the limit of the name fields the
// values are shown in. A longer value is cut there when read.
constexpr qsizetype MaximumFieldLength = 32767;

// A student document holds a few hundred characters (one per criterion, a
// few kB at 2,500 criteria); a larger file is not parsed at all. The limit
// also bounds the time the XML reader may take: a start tag with thousands
// of attributes costs it time that grows with the square of their number,
// and a file of this size reads in well under a second whatever it holds.
// The writer never writes a larger document.
constexpr qint64 MaximumSize = 64 * 1024;

} // namespace StudentDocumentFormat
