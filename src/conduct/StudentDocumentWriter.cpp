#include "conduct/StudentDocumentWriter.h"

#include "conduct/Schueler.h"
#include "conduct/StudentDocumentFormat.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamWriter>

namespace Format = StudentDocumentFormat;

QByteArray studentDocumentXml(const Schueler &s)
{
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writer.setAutoFormatting(false);
    writer.writeStartDocument();
    writer.writeStartElement(Format::Root);
    writer.writeTextElement(Format::Version, Format::CurrentVersion);
    writer.writeTextElement(Format::Vorname, s.getVorname());
    writer.writeTextElement(Format::Name, s.getName());
    writer.writeTextElement(Format::Geschlecht, QString::number(s.getGeschlecht()));
    writer.writeTextElement(Format::Kopfnoten, s.getKopfnotenString());
    writer.writeEndElement();
    writer.writeEndDocument();
    return xml;
}

bool writeStudentDocument(const Schueler &s, const QString &path)
{
    if (path.isEmpty())
        return false;
    const QByteArray xml = studentDocumentXml(s);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(xml) != xml.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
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
