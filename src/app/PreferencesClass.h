#pragma once

#include <QLatin1String>
#include <QString>
#include <QtGlobal>

#include <array>

class QTextStream;
class VersionInfo;

// The preferences files in the user's home folder: this version's, and the
// previous version's, which is only read when this version's is missing.
namespace PrefsFileNames {
inline constexpr QLatin1String kCurrent("de.quorvel.kv11.prf");
inline constexpr QLatin1String kPrevious(".de.quorvel.kv10.prf");
} // namespace PrefsFileNames

// The user's preferences. One object lives for the whole run; every window
// works on it. The file holds one Key=Value line per preference.
class PreferencesClass {
public:
    PreferencesClass() = default;

    // Writes the ten Key=Value lines, each ended by a line feed; the
    // "Version" line comes from `version`. False when the stream could not
    // take the text. The stream stays open.
    bool Write(QTextStream &stream, const VersionInfo &version) const;
    // Takes Key=Value lines until the first empty line or the end of the
    // stream. Lines may end in LF, CRLF or CR. Unknown keys are skipped, a
    // missing key keeps its value, a repeated key keeps its last value. The
    // stream stays open (its remaining text is consumed).
    void Read(QTextStream &stream);

    static QString BoolAsString(bool b);

    // True when the file that was read was last saved by the same major and
    // minor version as `running` ("11.5" for 11.5.x; compared as text).
    bool AppVersionEqualToVersionLastSaved(const VersionInfo &running) const;

    // The path of the preferences file to read: this version's file when it
    // exists, else the previous version's (whether it exists or not); empty
    // when there is no home folder.
    static QString getPrefsFile(const QString &homeFolder);

    QString GetConnectionType() const { return pConnectionType; }
    void SetConnectionType(const QString &value) { pConnectionType = value; }
    qint64 GetLastClass() const { return pLastClass; }
    void SetLastClass(qint64 value) { pLastClass = value; }
    bool GetLinkLocked() const { return pLinkLocked; }
    void SetLinkLocked(bool value) { pLinkLocked = value; }
    QString GetTargetProcessName() const { return pTargetProcessname; }
    void SetTargetProcessname(const QString &value) { pTargetProcessname = value; }
    QString GetTargetProcessCreator() const { return pTargetProcessCreator; }
    void SetTargetProcessCreator(const QString &value) { pTargetProcessCreator = value; }
    QString GetListFontName() const { return pListFontName; }
    void SetListFontName(const QString &value) { pListFontName = value; }
    // The list font sizes a teacher can choose. A stored size that is none of
    // them (an edited or damaged file) reads as the default: Qt takes a huge
    // one as a negative pixel size, and a big one draws empty boxes.
    static constexpr std::array<qint64, 10> ListFontSizes = {8, 9, 10, 11, 12, 13, 14, 16, 18, 24};
    static constexpr qint64 DefaultListFontSize = 13;
    static bool isChoosableListFontSize(qint64 size);
    qint64 GetListFontSize() const { return pListFontSize; }
    void SetListFontSize(qint64 value) { pListFontSize = value; }
    QString GetSentencesDBName() const { return pSentencesDBName; }
    void SetSentencesDBName(const QString &value) { pSentencesDBName = value; }
    bool GetUseDu() const { return pUseDuSentences; }
    void SetUseDu(bool value) { pUseDuSentences = value; }
    QString GetVersionLastSaved() const { return pVersionLastSaved; }
    void SetVersionLastSaved(const QString &value) { pVersionLastSaved = value; }

    // The two connection types; "ConectCustom" with one n, as the file has
    // always had it.
    static inline const QString ConnectCustom = QStringLiteral("ConectCustom");
    static inline const QString ConnectGeneric = QStringLiteral("ConnectGeneric");

    QString pConnectionType = ConnectGeneric;
    qint64 pLastClass = 1; // not range-checked here; readers clamp
    bool pLinkLocked = false;
    QString pTargetProcessname;
    QString pTargetProcessCreator;
    QString pListFontName = QStringLiteral("System");
    qint64 pListFontSize = DefaultListFontSize;
    QString pSentencesDBName = QStringLiteral("Zuveruzirodereruzed2010.rbd"); // a path or a bare file name
    bool pUseDuSentences = false;
    QString pVersionLastSaved; // set only by reading a file

private:
    void readLine(const QString &line);
};
