/*
 * Turns the bytes of the three tab-delimited import files into database rows through RecordWriter.
 * readLines decodes the bytes as UTF-8 without a byte order mark, or as Mac Roman, and drops empty
 * lines; splitFields then cuts each line at its tabs. The standard and conduct-grade files go one
 * row per line through importRowPerLine. The phrasing file gathers runs of lines with one key in a
 * PendingRecord and writes the record when the key changes, and once more at the end. The *File
 * methods read the file first and import nothing when reading fails.
 */
#include "phrasing/TabDelimitedImport.h"

#include "app/NumberText.h"
#include "app/UiServices.h"
#include "phrasing/MacRoman.h"
#include "phrasing/PhrasingTexts.h"
#include "phrasing/RecordWriter.h"
#include "phrasing/TextLines.h"

#include <QFile>
#include <QStringList>

using TextLines::field;

namespace {

// Field positions of the phrasing file.
enum PhrasingField {
    SuperCategory = 0,
    Grade = 1,
    Number = 2,
    Category = 4,
    SubCategory = 5,
    Sentence = 6,
    DuSentence = 7,
    FirstClass = 8,
    LastClass = 9,
};

// The Saetze row being collected from consecutive lines with one key.
struct PendingRecord {
    QStringList fields; // of its last line
    QString key;        // sentence number, first and last class, joined by tabs
    QString formal;
    QString du;
    bool started = false;

    QString number() const { return field(fields, Number); }
};

// Builds the grouping key. For the fields "12", "5" and "7" at the number and class positions, the
// key is "12\t5\t7". Lines that differ in any of the three start a new record, even when the
// difference is only "05" against "5".
QString recordKey(const QStringList &fields)
{
    return field(fields, Number) + u'\t' + field(fields, FirstClass) + u'\t' + field(fields, LastClass);
}

} // namespace

TabDelimitedImport::TabDelimitedImport(RecordWriter &writer, UiServices &ui, ImportEncoding encoding)
    : m_writer(writer), m_ui(ui), m_encoding(encoding)
{}

QStringList TabDelimitedImport::readLines(const QByteArray &fileBytes, ImportEncoding encoding)
{
    QString text;
    if (encoding == ImportEncoding::Utf8) {
        text = QString::fromUtf8(fileBytes);
        // QString::fromUtf8 keeps a leading byte order mark as U+FEFF. If it stayed, it would
        // become part of the first field of the first line.
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
    } else {
        text = MacRoman::decode(fileBytes);
    }
    QStringList lines = TextLines::splitLines(text);
    lines.removeIf([](const QString &line) { return line.isEmpty(); });
    return lines;
}

ImportResult TabDelimitedImport::importPhrasing(const QByteArray &fileBytes)
{
    ImportResult result;
    PendingRecord pending;

    // Writes the pending record with the last line's fields and the gathered texts, and counts it
    // as created or refused. It then empties both texts so the next record starts fresh; the
    // fields and key stay until the next line replaces them.
    const auto write = [&] {
        const QStringList &f = pending.fields;
        const bool stored = m_writer.InsertDBRec(field(f, SuperCategory), field(f, Category), field(f, SubCategory),
                                                 leadingInteger(field(f, Grade)), leadingInteger(field(f, FirstClass)),
                                                 leadingInteger(field(f, LastClass)), leadingInteger(field(f, Number)),
                                                 pending.formal, pending.du);
        if (stored) {
            ++result.rowsCreated;
        } else {
            ++result.rowsRefused;
            m_ui.msgBox(PhrasingTexts::PhrasingImportFailed);
        }
        pending.formal.clear();
        pending.du.clear();
    };

    for (const QString &line : readLines(fileBytes, m_encoding)) {
        const QStringList fields = TextLines::splitFields(line);
        const QString key = recordKey(fields);
        // A numbered record whose key differs from the new line's key is complete. While there is
        // no number yet, lines keep gathering: a line without a number followed by a line with
        // number 3 gives one record numbered 3, whose texts are joined by CR.
        if (!pending.number().isEmpty() && pending.key != key) {
            write();
        } else if (!pending.formal.isEmpty() || !pending.du.isEmpty()) {
            // Line k of the Du text stays beside line k of the formal text.
            pending.formal += u'\r';
            pending.du += u'\r';
        }
        pending.fields = fields;
        pending.key = key;
        pending.started = true;
        pending.formal += field(fields, Sentence);
        pending.du += field(fields, DuSentence);
        ++result.linesRead;
    }
    // A file without any line has no record to write.
    if (pending.started)
        write();
    return result;
}

ImportResult TabDelimitedImport::importStandard(const QByteArray &fileBytes)
{
    return importRowPerLine(fileBytes, PhrasingTexts::StandardImportFailed, [this](const QStringList &f) {
        return m_writer.InsertStdDBRec(field(f, 0), leadingInteger(field(f, 1)), leadingInteger(field(f, 2)),
                                       leadingInteger(field(f, 3)), field(f, 4));
    });
}

ImportResult TabDelimitedImport::importKopfnoten(const QByteArray &fileBytes)
{
    return importRowPerLine(fileBytes, PhrasingTexts::KopfnotenImportFailed, [this](const QStringList &f) {
        return m_writer.InsertKopfnotenDBRec(field(f, 0), field(f, 1), leadingInteger(field(f, 2)),
                                             leadingInteger(field(f, 3)), field(f, 4), field(f, 5), field(f, 6));
    });
}

ImportResult TabDelimitedImport::importRowPerLine(const QByteArray &fileBytes, const QString &failureText,
                                                  const std::function<bool(const QStringList &)> &insertRow)
{
    ImportResult result;
    // Each line counts as read before it is inserted, so here linesRead always equals rowsCreated
    // plus rowsRefused.
    for (const QString &line : readLines(fileBytes, m_encoding)) {
        ++result.linesRead;
        if (insertRow(TextLines::splitFields(line))) {
            ++result.rowsCreated;
        } else {
            ++result.rowsRefused;
            m_ui.msgBox(failureText);
        }
    }
    return result;
}

std::optional<QByteArray> TabDelimitedImport::readFile(const QString &path)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        QByteArray bytes = file.readAll();
        // A read error after a successful open also counts as unreadable, so a partly read file is
        // never imported.
        if (file.error() == QFileDevice::NoError)
            return bytes;
    }
    m_ui.msgBox(PhrasingTexts::ImportFileUnreadable + PhrasingTexts::EndOfLine + path);
    return std::nullopt;
}

std::optional<ImportResult> TabDelimitedImport::importPhrasingFile(const QString &path)
{
    const auto bytes = readFile(path);
    return bytes ? std::optional(importPhrasing(*bytes)) : std::nullopt;
}

std::optional<ImportResult> TabDelimitedImport::importStandardFile(const QString &path)
{
    const auto bytes = readFile(path);
    return bytes ? std::optional(importStandard(*bytes)) : std::nullopt;
}

std::optional<ImportResult> TabDelimitedImport::importKopfnotenFile(const QString &path)
{
    const auto bytes = readFile(path);
    return bytes ? std::optional(importKopfnoten(*bytes)) : std::nullopt;
}
