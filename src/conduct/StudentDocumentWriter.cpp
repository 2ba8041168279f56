#include "conduct/StudentDocumentWriter.h"

#include "app/AtomicFileWriter.h"
#include "app/WholeCharacters.h"
#include "conduct/Schueler.h"
#include "conduct/StudentDocumentFormat.h"

#include <QFileInfo>
#include <QXmlStreamWriter>

namespace Format = StudentDocumentFormat;

namespace {

bool isXmlCharacter(char16_t c)
{
    if (c < 0x20)
        return c == u'\t' || c == u'\n' || c == u'\r';
    return c != 0xFFFE && c != 0xFFFF;
}

// The text without the characters an XML 1.0 file cannot hold: control
// characters other than tab and line ends, U+FFFE, U+FFFF and halves of
// surrogate pairs. The XML writer would fail on them, and the file it left
// would not read; a name pasted from elsewhere may well carry one.
QString xmlText(const QString &text)
{
    return wholeCharacters(text, isXmlCharacter);
}

} // namespace

QByteArray studentDocumentXml(const Schueler &s)
{
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writer.setAutoFormatting(false);
    writer.writeStartDocument();
    writer.writeStartElement(Format::Root);
    writer.writeTextElement(Format::Version, Format::CurrentVersion);
    writer.writeTextElement(Format::Vorname, xmlText(s.getVorname()));
    writer.writeTextElement(Format::Name, xmlText(s.getName()));
    writer.writeTextElement(Format::Geschlecht, QString::number(s.getGeschlecht()));
    writer.writeTextElement(Format::Kopfnoten, xmlText(s.getKopfnotenString()));
    writer.writeEndElement();
    writer.writeEndDocument();
    // Past an error the writer's output is no longer a document.
    if (writer.hasError())
        return {};
    return xml;
}

bool writeStudentDocument(const Schueler &s, const QString &path)
{
    const QByteArray xml = studentDocumentXml(s);
    // A document larger than the reader takes would be lost all the same.
    if (xml.isEmpty() || xml.size() > Format::MaximumSize)
        return false;
    return AtomicFileWriter::write(path, xml);
}

QString suggestedDocumentName(const Schueler &s)
{
    QString name = s.getName() + Format::NameSeparator + s.getVorname() + Format::Extension;
    return name.replace(u'/', u'-');
}

QString suggestedCopyName(const QString &file, const Schueler &s)
{
    if (file.isEmpty())
        return suggestedDocumentName(s);
    QString name = QFileInfo(file).fileName();
    const qsizetype at = name.indexOf(Format::Extension, 0, Qt::CaseInsensitive);
    if (at >= 0)
        name.replace(at, Format::Extension.size(), Format::CopyExtension);
    return name;
}
