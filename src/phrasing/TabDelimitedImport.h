#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class RecordWriter;
class UiServices;

// How the bytes of an import file are read. Files from the program's users
// are Mac OS Roman; the sample sources kept with the program are UTF-8.
enum class ImportEncoding { MacRoman, Utf8 };

// What one import file gave.
struct ImportResult {
    qsizetype linesRead = 0;   // input lines taken (empty lines do not count)
    qsizetype rowsCreated = 0; // rows the database stored
    qsizetype rowsRefused = 0; // rows the database refused (each one was reported)
};

// Reads the three tab-delimited import files (phrasing sentences, standard
// sentences, conduct-grade sentences) and writes their rows through a
// RecordWriter. There is no header line and no quoting; fields are separated
// by single tabs and taken as they stand; number fields read their leading
// number, cut to a whole number. Lines may end in CR, LF or CR LF. An empty
// line, and the line end at the end of a file, make no row; a line with too
// few fields has empty fields in the missing places.
//
// A refused row shows the writer's message and then the import's own error
// message through `ui`, and the import goes on with the next line. The
// completion messages are left to the caller (PhrasingTexts).
class TabDelimitedImport {
public:
    TabDelimitedImport(RecordWriter &writer, UiServices &ui, ImportEncoding encoding = ImportEncoding::MacRoman);

    // Phrasing file, ten fields: super category, grade section, sentence
    // number, (unused), category, sub-category, sentence, Du sentence, first
    // and last class. Consecutive lines with the same sentence number and
    // class range (compared as text) form one `Saetze` row: their sentences
    // are joined by CR, the other values come from the last line. Lines
    // without a sentence number are carried into the following record; at
    // the end of the file they are written with the number 0.
    ImportResult importPhrasing(const QByteArray &fileBytes);
    // Standard-sentence file, five fields: category, category number,
    // sentence number, appendix number, sentence. One row a line.
    ImportResult importStandard(const QByteArray &fileBytes);
    // Conduct-grade file, seven fields: category, sub-category, group number,
    // sentence number, sentence, Du sentence, editable flag. One row a line.
    ImportResult importKopfnoten(const QByteArray &fileBytes);

    // The same for a file on disk. A file that cannot be read is reported
    // through `ui` and gives std::nullopt; nothing is written then.
    std::optional<ImportResult> importPhrasingFile(const QString &path);
    std::optional<ImportResult> importStandardFile(const QString &path);
    std::optional<ImportResult> importKopfnotenFile(const QString &path);

    // The lines of a file's bytes in the given encoding, empty lines left out.
    static QStringList readLines(const QByteArray &fileBytes, ImportEncoding encoding);

private:
    // Files of one database row per line: standard and conduct-grade sentences.
    ImportResult importRowPerLine(const QByteArray &fileBytes, const QString &failureText,
                                  const std::function<bool(const QStringList &)> &insertRow);
    std::optional<QByteArray> readFile(const QString &path);

    RecordWriter &m_writer;
    UiServices &m_ui;
    ImportEncoding m_encoding;
};
