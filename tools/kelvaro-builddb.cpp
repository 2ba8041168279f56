// Builds an encrypted phrasing database from the three UTF-8 import sources:
//   kelvaro-builddb --saetze F --standard F --kopfnoten F --out DB.rbd
// The database is written under a temporary name beside DB.rbd and renamed
// only when every row was stored, so a failed run never leaves half a database.

#include "app/UiServices.h"
#include "phrasing/DatabaseSchema.h"
#include "phrasing/PhrasingTexts.h"
#include "phrasing/RecordWriter.h"
#include "phrasing/TabDelimitedImport.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>
#include <map>
#include <optional>

namespace {

// Message boxes become lines on stderr; nothing here ever asks the user.
class ConsoleUiServices : public UiServices {
public:
    void msgBox(const QString &text) override { print(text); }
    void showOKDialog(const QString &header, const QString &text, const QString &) override
    {
        print(header + PhrasingTexts::EndOfLine + text);
    }
    void showOKSheetDialog(const QString &header, const QString &text, const QString &caption) override
    {
        showOKDialog(header, text, caption);
    }
    int showMessageDialog(const MessageDialogRequest &request) override
    {
        print(request.message + PhrasingTexts::EndOfLine + request.explanation);
        return -1;
    }
    QString chooseOpenFile(const FileDialogRequest &) override { return QString(); }
    QString chooseSaveFile(const FileDialogRequest &) override { return QString(); }
    void beep() override {}
    void openUrl(const QString &) override {}

private:
    static void print(const QString &text) { std::fprintf(stderr, "kelvaro-builddb: %s\n", qPrintable(text)); }
};

int usage()
{
    std::fprintf(stderr, "usage: kelvaro-builddb --saetze FILE --standard FILE --kopfnoten FILE --out DB.rbd "
                         "[--verbose]\n");
    return 2;
}

bool build(const std::map<QString, QString> &files, const QString &target, bool verbose)
{
    ConsoleUiServices ui;
    auto db = DatabaseSchema::CreateDB(ui, target, true, true, true, true);
    if (!db) {
        std::fprintf(stderr, "kelvaro-builddb: %s: %s\n", qPrintable(PhrasingTexts::DatabaseNotCreated),
                     qPrintable(target));
        return false;
    }
    // The writers end every row with a commit; without waiting for the disk
    // after each one a full build stays fast. A failed run is thrown away anyway.
    db->SQLExecute(QStringLiteral("PRAGMA synchronous = OFF"));
    db->SQLExecute(QStringLiteral("PRAGMA journal_mode = MEMORY"));

    RecordWriter writer(*db, ui);
    TabDelimitedImport import(writer, ui, ImportEncoding::Utf8);
    const auto saetze = import.importPhrasingFile(files.at(QStringLiteral("--saetze")));
    const auto standard = import.importStandardFile(files.at(QStringLiteral("--standard")));
    const auto kopfnoten = import.importKopfnotenFile(files.at(QStringLiteral("--kopfnoten")));
    db->Commit();
    db->Close();

    if (verbose && saetze && standard && kopfnoten) {
        std::printf("%s\n%s\n%lld Kopfnotenzeilen importiert.\n",
                    qPrintable(PhrasingTexts::phrasingImportComplete(saetze->linesRead, saetze->rowsCreated)),
                    qPrintable(PhrasingTexts::standardImportComplete(standard->rowsCreated)),
                    static_cast<long long>(kopfnoten->rowsCreated));
    }
    const auto complete = [](const std::optional<ImportResult> &r) { return r && r->rowsRefused == 0; };
    return complete(saetze) && complete(standard) && complete(kopfnoten);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    std::map<QString, QString> files;
    QString out;
    bool verbose = false;
    const QStringList args = app.arguments().mid(1);
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (arg == QLatin1String("--verbose")) {
            verbose = true;
        } else if (i + 1 < args.size() && (arg == QLatin1String("--saetze") || arg == QLatin1String("--standard") ||
                                           arg == QLatin1String("--kopfnoten") || arg == QLatin1String("--out"))) {
            (arg == QLatin1String("--out") ? out : files[arg]) = args.at(++i);
        } else {
            return usage();
        }
    }
    if (out.isEmpty() || files.size() != 3)
        return usage();

    const QString target = QFileInfo(out).absoluteFilePath();
    const QString partial = target + QStringLiteral(".part");
    if (!build(files, partial, verbose)) {
        QFile::remove(partial);
        return 1;
    }
    // rename(2) replaces an older database in one step.
    if (std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(target).constData()) != 0) {
        std::perror("kelvaro-builddb: rename");
        QFile::remove(partial);
        return 1;
    }
    return 0;
}
