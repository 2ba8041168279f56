#include "conduct/StudentDocumentReader.h"

#include "app/NumberText.h"
#include "conduct/Schueler.h"
#include "conduct/StudentDocumentFormat.h"

#include <QFile>
#include <QXmlStreamReader>

namespace Format = StudentDocumentFormat;

namespace {

using Outcome = StudentDocumentReading::Outcome;

// The value of an element, as the element's first child node gives it: the
// text when that node is text, the empty text when it is another node, and
// nothing when the element is empty. Leaves the reader on the element's end.
std::optional<QString> elementValue(QXmlStreamReader &xml)
{
    std::optional<QString> value;
    bool inFirstText = false;
    while (xml.readNext() != QXmlStreamReader::EndElement && !xml.hasError()) {
        const bool text = xml.isCharacters() && !xml.isCDATA();
        if (!value) {
            value = text || xml.isCDATA() ? xml.text().toString() : QString();
            inFirstText = text;
        } else if (inFirstText && text) {
            *value += xml.text(); // one text node may come in several pieces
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
    if (device.size() > Format::MaximumSize)
        return {Outcome::NotStudentDocument, {}, {}};

    QXmlStreamReader xml(&device);
    if (!xml.readNextStartElement())
        return parseError(xml, {});
    if (xml.name() != Format::Root)
        return {Outcome::NotStudentDocument, {}, {}};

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
    if (xml.hasError())
        return parseError(xml, std::move(fields));
    return {Outcome::Read, {}, std::move(fields)};
}

StudentDocumentReading readStudentDocument(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {Outcome::Unreadable, {}, {}};
    return readStudentDocument(file);
}
