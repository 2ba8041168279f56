/*
 * Reads and writes the preferences as Key=Value text through a QTextStream the caller supplies.
 * Write emits a fixed list of lines and checks the stream after flushing. Read splits the whole
 * text itself and hands each line to readLine, which matches the key and checks what it stores.
 * The Version line written from the running VersionInfo is what AppVersionEqualToVersionLastSaved
 * later compares against.
 */
#include "app/PreferencesClass.h"

#include "app/NumberText.h"
#include "app/VersionInfo.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>

namespace {
QString versionText(const VersionInfo &version)
{
    // Only major and minor are used: 11.5 gives "11.5", so every 11.5.x writes and accepts the
    // same text.
    return QString::number(version.pMajorVersion) + u'.' + QString::number(version.pMinorVersion);
}
} // namespace

bool PreferencesClass::Write(QTextStream &stream, const VersionInfo &version) const
{
    const QString lines[] = {
        QStringLiteral("Version=") + versionText(version),
        QStringLiteral("Connection=") + GetConnectionType(),
        QStringLiteral("LastClass=") + QString::number(GetLastClass()),
        QStringLiteral("TargetProcessname=") + GetTargetProcessName(),
        QStringLiteral("TargetProcessCreator=") + GetTargetProcessCreator(),
        QStringLiteral("LinkLocked=") + BoolAsString(GetLinkLocked()),
        QStringLiteral("ListFontName=") + GetListFontName(),
        QStringLiteral("ListFontSize=") + QString::number(GetListFontSize()),
        QStringLiteral("SentencesDBName=") + GetSentencesDBName(),
        QStringLiteral("UseDuForm=") + BoolAsString(GetUseDu()),
    };
    for (const QString &line : lines)
        stream << line << '\n';
    // A full disk only shows when the buffered text reaches the device.
    stream.flush();
    return stream.status() == QTextStream::Ok;
}

void PreferencesClass::Read(QTextStream &stream)
{
    // The whole text at once, because QTextStream::readLine does not take a
    // lone CR as a line end, and files edited on old Macs have only those.
    const QString text = stream.readAll();
    const qsizetype size = text.size();
    qsizetype pos = 0;
    for (;;) {
        qsizetype end = pos;
        // The scan stops at either line-end character. The CRLF check below skips the LF of a
        // pair, since that LF would otherwise read as an empty line and end reading early.
        while (end < size && text[end] != u'\n' && text[end] != u'\r')
            ++end;
        const QString line = text.mid(pos, end - pos);
        // The end of the text reads as an empty line and stops as well.
        if (line.isEmpty())
            break;
        readLine(line);
        pos = end + 1;
        // For example, in "A=1\r\nB=2" the first line ends at the CR, and pos jumps past both CR
        // and LF to "B".
        if (end + 1 < size && text[end] == u'\r' && text[end + 1] == u'\n')
            ++pos;
    }
}

void PreferencesClass::readLine(const QString &line)
{
    // No trimming: a database path may hold "=" and blanks.
    const qsizetype eq = line.indexOf(u'=');
    // Only the first "=" splits, so "SentencesDBName=a=b" stores "a=b". A line without "=" becomes
    // a key with an empty value.
    const QString key = eq < 0 ? line : line.left(eq);
    const QString value = eq < 0 ? QString() : line.mid(eq + 1);
    // Booleans are true only for the exact text "true"; "TRUE" or " true" read as false.
    const QString trueText = BoolAsString(true);

    // Connection is either exactly the custom text or the generic one. Anything else, including an
    // empty value, reads as generic.
    if (key == u"Connection")
        SetConnectionType(value == ConnectCustom ? value : ConnectGeneric);
    else if (key == u"LastClass")
        SetLastClass(leadingInteger(value));
    else if (key == u"TargetProcessname")
        SetTargetProcessname(value);
    else if (key == u"TargetProcessCreator")
        SetTargetProcessCreator(value);
    else if (key == u"LinkLocked")
        SetLinkLocked(value == trueText);
    else if (key == u"ListFontName")
        SetListFontName(value);
    else if (key == u"ListFontSize") {
        // "13pt" reads 13 and is kept. "15" or "100" is not in the list and becomes the default
        // 13.
        const qint64 size = leadingInteger(value);
        SetListFontSize(isChoosableListFontSize(size) ? size : DefaultListFontSize);
    } else if (key == u"SentencesDBName")
        SetSentencesDBName(value);
    else if (key == u"UseDuForm")
        SetUseDu(value == trueText);
    else if (key == u"Version")
        SetVersionLastSaved(value);
}

bool PreferencesClass::isChoosableListFontSize(qint64 size)
{
    // A linear search over the ten allowed sizes.
    return std::find(ListFontSizes.begin(), ListFontSizes.end(), size) != ListFontSizes.end();
}

QString PreferencesClass::BoolAsString(bool b)
{
    return b ? QStringLiteral("true") : QStringLiteral("false");
}

bool PreferencesClass::AppVersionEqualToVersionLastSaved(const VersionInfo &running) const
{
    // The comparison is on text. A file never read, or read without a Version line, leaves the
    // saved version empty, and versionText is never empty, so this is then false.
    return versionText(running) == pVersionLastSaved;
}

QString PreferencesClass::getPrefsFile(const QString &homeFolder)
{
    if (homeFolder.isEmpty())
        return {};
    const QDir home(homeFolder);
    const QString current = home.filePath(PrefsFileNames::kCurrent);
    // The previous version's name comes back without a check that the file exists.
    return QFileInfo::exists(current) ? current : home.filePath(PrefsFileNames::kPrevious);
}
