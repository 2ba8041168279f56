#include "conduct/StudentDocumentReader.h"

#include "app/NumberText.h"
#include "conduct/Schueler.h"
#include "conduct/StudentDocumentFormat.h"

#include <QFile>
#include <QXmlStreamReader>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Format = StudentDocumentFormat;

namespace {

using Outcome = StudentDocumentReading::Outcome;

// Appends as much of `piece` as the field limit leaves room for, never half
// of a surrogate pair.
void appendWithinLimit(QString &value, QStringView piece)
{
    const qsizetype room = Format::MaximumFieldLength - value.size();
    if (room <= 0)
        return;
    QStringView kept = piece.left(room);
    if (kept.size() < piece.size() && kept.back().isHighSurrogate())
        kept.chop(1);
    value += kept;
}

// The value of an element, as the element's first child node gives it: the
// text when that node is text, the empty text when it is another node, and
// nothing when the element is empty. The text is cut at the field limit.
// Leaves the reader on the element's end.
std::optional<QString> elementValue(QXmlStreamReader &xml)
{
    std::optional<QString> value;
    bool inFirstText = false;
    while (xml.readNext() != QXmlStreamReader::EndElement && !xml.hasError()) {
        const bool text = xml.isCharacters() && !xml.isCDATA();
        if (!value) {
            value.emplace();
            if (text || xml.isCDATA())
                appendWithinLimit(*value, xml.text());
            inFirstText = text;
        } else if (inFirstText && text) {
            appendWithinLimit(*value, xml.text()); // one text node may come in several pieces
        } else {
            inFirstText = false;
        }
        if (xml.isStartElement())
            xml.skipCurrentElement();
    }
    return value;
}

// The sex popup has the rows "m" (0) and "w" (1); any other number would
// select no row and be written back as a sex the program does not know.
qint64 sexFromText(const QString &text)
{
    return leadingInteger(text) == 1 ? 1 : 0;
}

void take(StudentDocumentFields &fields, const QString &element, const QString &text)
{
    if (element == Format::Vorname)
        fields.vorname = text;
    else if (element == Format::Name)
        fields.name = text;
    else if (element == Format::Geschlecht)
        fields.geschlecht = sexFromText(text);
    else if (element == Format::Klasse)
        fields.klasse = leadingInteger(text);
    else if (element == Format::Kopfnoten)
        fields.kopfnoten = text;
    // `Version` and every other name: nothing to take.
}

StudentDocumentReading parseError(const QXmlStreamReader &xml, StudentDocumentFields fields)
{
    return {Outcome::ParseError, xml.errorString(), std::move(fields)};
}

StudentDocumentReading notStudentDocument()
{
    return {Outcome::NotStudentDocument, {}, {}};
}

// Notes an entity reference that no declaration explains. The reader then
// stops with an error; the note tells that error apart from others.
class EntityReferenceWatch : public QXmlStreamEntityResolver {
public:
    QString resolveUndeclaredEntity(const QString &) override
    {
        met = true;
        return {};
    }
    bool met = false;
};

// Reads up to the root element. A student document has no document type:
// a DTD can only be there to declare entities, whose expansion turns a small
// file into gigabytes, so it is refused before anything it declares is used.
enum class Prolog { Root, Dtd, Error };
Prolog readProlog(QXmlStreamReader &xml)
{
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            return Prolog::Root;
        case QXmlStreamReader::DTD:
            return Prolog::Dtd;
        default:
            break;
        }
    }
    return Prolog::Error;
}

StudentDocumentReading parse(const QByteArray &bytes)
{
    QXmlStreamReader xml(bytes);
    EntityReferenceWatch entities;
    xml.setEntityResolver(&entities);
    switch (readProlog(xml)) {
    case Prolog::Dtd:
        return notStudentDocument();
    case Prolog::Error:
        return parseError(xml, {});
    case Prolog::Root:
        break;
    }
    if (xml.name() != Format::Root)
        return notStudentDocument();

    StudentDocumentFields fields;
    while (xml.readNextStartElement()) {
        const QString element = xml.name().toString();
        const std::optional<QString> value = elementValue(xml);
        if (xml.hasError())
            break;
        if (value)
            take(fields, element, *value);
    }
    // Whatever follows the root must still be well-formed.
    while (!xml.atEnd() && !xml.hasError())
        xml.readNext();
    if (entities.met)
        return notStudentDocument();
    if (xml.hasError())
        return parseError(xml, std::move(fields));
    return {Outcome::Read, {}, std::move(fields)};
}

// Opens `path` for reading only when it is a plain file. Opening a named pipe
// would wait for a writer that never comes, and a device could deliver
// without end; O_NONBLOCK lets the open return at once whatever the file is.
bool openRegularFile(const QString &path, QFile &file)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return false;
    }
    if (file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return true;
    ::close(fd);
    return false;
}

} // namespace

void StudentDocumentFields::applyTo(Schueler &s) const
{
    if (vorname)
        s.setVorname(*vorname);
    if (name)
        s.setName(*name);
    if (klasse)
        s.setKlasse(*klasse);
    if (geschlecht)
        s.setGeschlecht(*geschlecht);
    if (kopfnoten)
        s.setKopfnoten(*kopfnoten);
}

StudentDocumentReading readStudentDocument(QIODevice &device)
{
    // The size is checked on what arrives too, since a file may grow while
    // it is read.
    if (device.size() > Format::MaximumSize)
        return notStudentDocument();
    const QByteArray bytes = device.read(Format::MaximumSize + 1);
    if (bytes.size() > Format::MaximumSize)
        return notStudentDocument();
    return parse(bytes);
}

StudentDocumentReading readStudentDocument(const QString &path)
{
    QFile file;
    if (!openRegularFile(path, file))
        return {Outcome::Unreadable, {}, {}};
    return readStudentDocument(file);
}
