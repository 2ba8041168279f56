#pragma once

#include "app/PreferencesClass.h"
#include "app/VersionInfo.h"
#include "phrasing/SentenceDatabase.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class UiServices;

// The one application object. Every window reaches the shared state (the
// preferences, the version record, the phrasing database and the category
// lists last fetched) through the accessor App(). The work itself is done by
// the classes in phrasing/ and elsewhere; App keeps the operations under the
// names the rest of the program calls them by and delegates.
//
// The accessor has the class's name, as the rest of the program says
// "App().pPrefs"; where the type itself is meant, write `class App`.
class App : public QObject {
    Q_OBJECT
public:
    explicit App(UiServices &ui, QObject *parent = nullptr);
    ~App() override;

    static class App *instance() { return s_instance; }
    UiServices &ui() const { return m_ui; }

    // Category lists last fetched for the sentence browser (lines joined by
    // the platform end of line).
    QString pKVCategories;
    std::unique_ptr<VersionInfo> pVersionInfo;
    std::unique_ptr<PreferencesClass> pPrefs;
    bool pIsStartingUp = false;
    std::shared_ptr<SentenceDatabase> pSentenceDB;
    QString pStdKVCategories;
    QString pKVSuperCategories;
    QString pKVMainCategories;
    QString pKVSubCategories;
    QString pKVSubCatSections;
    QString pKVCategoriesSuperCat;
    bool pFirstLaunchNewVersion = false;
    // Set while a quit runs, so that windows let themselves be closed.
    bool pAppIsQuitting = false;

    // Preferences file.
    QString PreferencesFolder() const;
    std::unique_ptr<PreferencesClass> ReadPrefs();
    // Writes the preferences file. When it cannot be written the teacher is
    // told, with the file's path: the values stay in force for this run but
    // would be gone at the next start. False then.
    bool SavePrefs(const PreferencesClass &prefs);

    // Phrasing database: finding, opening, creating and filling it.
    // The folder the program lies in: the databases that come with it are
    // found from there (BundledDatabases). A test lays out a program of its
    // own.
    QString programFolder;
    // The file a database name stands for (a path, or a file in the working
    // folder or among the databases that come with the program); empty when
    // there is none.
    QString FindSentenceDB(const QString &name) const;
    // A failed opening leaves a working database that was open before in
    // place (reopened if its caller had closed it) and answers false.
    bool OpenSentenceDBwithName(const QString &name);
    // The same, with `work` done here while a worker connects to the file.
    bool OpenSentenceDBwithName(const QString &name, const std::function<void()> &work);
    // Only phrasing databases can be chosen (SentenceDatabaseOpener).
    QString ChooseDB();
    // True when the file is a phrasing database that reads whole; otherwise
    // says so.
    bool AcceptSentenceDB(const QString &path);
    // True, and says so, when the file is a database that cannot be used as
    // it is: it does not read whole, another program holds it, or it may not
    // be read.
    bool RefuseUnusableSentenceDB(const QString &path);
    QString GetSectionFromCatNum1(const QString &classLevel);
    bool SentenceDBisEditable() const;
    bool CreateDB(const QString &path, bool newFile, bool saetze, bool standardsaetze, bool kopfnotensaetze);
    bool InsertDBRec(const QString &oberkategorie, const QString &kategorie, const QString &subkategorie, qint64 note,
                     qint64 startklasse, qint64 endklasse, qint64 nr, const QString &sentences,
                     const QString &duSentences);
    bool InsertStdDBRec(const QString &kategorie, qint64 katnr, qint64 satznr, qint64 appendixnr,
                        const QString &sentence);
    bool InsertKopfnotenDBRec(const QString &kategorie, const QString &unterkategorie, qint64 satzgruppennr,
                              qint64 satznr, const QString &satz, const QString &duSatz, const QString &aenderbar);

    // --- Phrasing queries, updates and composition (defined in AppPhrasing.cpp) ---
    // Every list is a text of lines joined by the platform line end. Before a
    // database is opened, or on a closed one, the queries answer with empty
    // lists and the updates store nothing.

    // Criterion lists of the sentence browser for a class level ("1" to "10").
    // GetCategories refills pKVCategories ("Kategorie : Subkategorie" lines)
    // and pKVCategoriesSuperCat (the super category of each line);
    // GetSuperCategories refills pKVSuperCategories. Both answer 0.
    qint64 GetCategories(const QString &classLevel);
    qint64 GetSuperCategories(const QString &classLevel);
    QString GetMainCats(const QString &classLevel, const QString &superCat);
    QString GetSubCats(const QString &classLevel, const QString &superCat, const QString &mainCat);
    QString GetSubCatSections(const QString &classLevel, const QString &superCat, const QString &mainCat,
                              const QString &subCat);

    // Sentence blocks of `Saetze` (SentenceTextQueries.h).
    QString GetSentences2Category(const QString &superCat, const QString &mainCat, const QString &subCat,
                                  const QString &section, qint64 classLevel, bool du, bool numbered);
    QString GetSentences2Category(const QString &key, qint64 classLevel, bool du, bool numbered);
    QString GetSentences2CatNumber(qint64 nr, const QString &classLevel, bool du);
    QString getSentence2Number(qint64 nr, qint64 line, const QString &classLevel, bool du);
    QString GetRandSentence2Category(const QString &superCat, const QString &mainCat, const QString &subCat,
                                     const QString &section, qint64 classLevel, bool du);
    // Stores an edited block (lines joined by CR) at once; false when it was
    // not stored (no row or several rows for the keys, or a database error).
    bool PutSentences2Category(const QString &superCat, const QString &mainCat, const QString &subCat,
                               const QString &section, qint64 classLevel, bool du, const QString &block);
    bool PutSentences2Category(const QString &key, qint64 classLevel, bool du, const QString &block);

    // Composition for one student (SentenceComposer.h). The number list uses
    // the Du form while the preferences ask for it.
    QString KV_formSentence(const QString &sentenceTemplate, bool male, const QString &name) const;
    QString KV_getPart(const QString &alternative, bool male) const;
    QString getSentences2NumList(const QString &list, const QString &classLevel);

    // Conduct-grade criteria of `Kopfnotensaetze` (KopfnotenQueries.h). The
    // updates store at once; a failure shows the "FEHLER" dialog and answers
    // false.
    QString GetKopfnotenMainCats();
    QString GetKopfnotenSubCats(const QString &mainCat);
    // The sub-categories of every main category, by main category, in one read.
    QHash<QString, QString> GetKopfnotenSubCatsOfAll();
    QString getKopfnotenSentence(const QString &sgn, qint64 rating, bool male, bool du);
    QHash<QString, QString> getKopfnotenSentences(bool du);
    bool PutGewicht2SGN(const QString &mainCat, const QString &subCat, const QString &sgn, double weight);
    bool PutSatz2SGN(const QString &mainCat, const QString &subCat, const QString &sgn, const QString &text);

    // Standard sentences (StandardSentenceQueries.h). GetStdCategories
    // refills pStdKVCategories and answers 0.
    qint64 GetStdCategories();
    QString GetSentences2CategoryStd(const QString &category);
    QString GetAppendices2StdSentences(const QString &category, qint64 satznr);
    // --- end of phrasing queries ---

    // --- Start-up, closing, quitting, windows, dialogs, pictures (shell files) ---
    // Start-up (AppStartup.cpp). Event_Open runs once the event loop runs:
    // version record, preferences, the first-launch chooser when this version
    // runs for the first time, then handleStartUp.
    void Event_Open();
    // Opens the phrasing database and shows the sentence window; without a
    // database it says so and quits.
    void handleStartUp();
    void ShowFirstLaunchChooser();

    // Closing and quitting (AppQuit.cpp). DoQuit first asks every window
    // whether it may close; only when all agree are the windows closed, the
    // database committed and closed, the preferences written (Event_Close)
    // and quitRequested(0) emitted. A refusal leaves everything running.
    void DoQuit();
    // "Schließen": asks the front window to close, and quits when no visible
    // window is left in front.
    void DoCloseWindow();
    void Event_Close();
    // True once every window agreed to a quit; from then on windows close
    // without asking and a further DoQuit does nothing.
    bool QuitAgreed() const { return m_quitAgreed; }

    // The program's windows, front to back, hidden ones after the visible
    // ones (WindowList.h). Window(i) is nullptr for an index out of range.
    class QWidget *Window(int index) const;
    int WindowCount() const;
    void RegisterWindow(QWidget *window);
    void UnregisterWindow(QWidget *window);
    // Lets the event loop handle pending events, for at most `milliseconds`
    // (once when negative). A call made while events are being handled this
    // way returns at once. Callers that use a window afterwards hold it in a
    // QPointer: it may have been closed meanwhile.
    void DoEvents(qint64 milliseconds = -1);

    // Message dialogs (AppDialogs.cpp), all shown through the UI services.
    void ShowOKDialog(const QString &header, const QString &text, const QString &buttonCaption);
    void ShowOKSheetDialog(const QString &header, const QString &text, const QString &buttonCaption);
    // 1 for the action button, 0 for the alternate one, -1 for cancel. Empty
    // alternate or cancel captions hide those buttons; given a window, the
    // dialog is modal within it.
    int ShowMessageDialog(const QString &message, const QString &explanation, const QString &actionCaption,
                          const QString &alternateCaption, const QString &cancelCaption, QWidget *window);

    // The common look of lists and controls (AppLook.cpp).
    // Row colours: index 1 for even rows, anything else for odd ones; light
    // or dark as the palette is at the moment of the call.
    class QColor GetListColor(qint64 index) const;
    // Dark when the palette's window colour is darker than its text.
    static bool IsDarkAppearance();
    // Text size 12, height 28, and a shift up by 4 (field) or 2 (pop-up menu,
    // button) pixels from the current top. Nothing happens for nullptr.
    void ReposEditField(class QLineEdit *field);
    void ReposPopupMenu(class QComboBox *menu);
    void ReposButton(class QPushButton *button);
    // The last component of a path; a bare file name is returned as it is.
    QString GetFilenameFromPath(const QString &path) const;
    void ShowQRVhomepage();
    void ShowSupportPage();
    // --- end of shell ---

    // --- Clipboard hand-over, link lock, menus and commands ---
    // Hand-over and link lock (AppTransfer.cpp).
    // Puts the text on the clipboard and shows "Text ist in der
    // Zwischenablage!" in the front main window for the period of its
    // ClipReadyTimer; always 0. An empty text, or one of blanks and line ends
    // only, hands nothing over: the clipboard keeps what it holds, and a beep
    // says so.
    qint64 TransferSentence(const QString &text);
    // Flips the link lock of the preferences (written with them later) and
    // shows it on the lock buttons of every main window.
    void ToggleLinkLock();
    // Shows a lock state on one lock button; changes no preference.
    void SetLinkLock(class QToolButton *button, bool locked);
    // Lets the user choose the target program; true when one was chosen
    // (its file name is stored and the link locked).
    bool SelectTargetApp();

    // Menu commands (AppCommands.cpp). Binds the application's handlers to
    // the menu bar by item name; once, at start-up.
    void _ApplicationAddMenuHandlers();
    // The application's share of the menu enabling.
    void Event_EnableMenuItems();
    bool _AboutMenuItem_Action();
    bool _EditPrefsMenuItem_Action();
    bool _AppleWWWSupport_Action();
    bool _FileImportTabText_Action();
    bool _FileQuit_Action();
    bool _Search4UpdatesItem_Action();
    bool _kFileMenuSNew_Action();
    bool _kFileMenuSchueleroeffnen_Action();
    bool _kFileMenuFormulierungshilfenoeffnen_Action(int index);
    bool _kFileMenuClose_Action();
    // A document handed to the program (at launch: its arguments), by its
    // file type: student documents open in a new conduct-grade window, a
    // framework database becomes the current phrasing database, anything
    // else is refused with a message.
    void Event_OpenDocument(const QString &path);

    // Rebuilds the phrasing database from tab-delimited text files
    // (AppImport.cpp). False when the user cancels at the question or no
    // database could be created (the previous one is then open again);
    // otherwise the program quits at the end.
    bool ImportSentencesFromTabDelimFile();

    // Looks for a newer version of the program (update/).
    void Search4Updates();

    // Requests to the companion program (AppCompanion.cpp). Linux delivers
    // no inter-application events, so each takes its not-delivered path.
    qint64 SendSimpleAE(const QString &eventClass, const QString &eventID, const QString &target, QString &reply);
    qint64 GetCategoriesFromKV4();
    qint64 GetCategoriesFromKV5();
    QString KV5_GetSentences2Category(const QString &category, qint64 n);
    qint64 KV5SwitchProgPart(qint64 part);
    qint64 KVGetProgPart(QString &part);
    void ShowKVNotRunningDialog();
    qint64 LaunchKV();
    // --- end of hand-over and menus ---

Q_SIGNALS:
    // Emitted once, at the end of a quit that every window agreed to. The
    // process entry connects it to QCoreApplication::exit.
    void quitRequested(int exitCode);

private:
    void checkForOrphanedRun();
    bool keepWorkingDatabase(const std::shared_ptr<SentenceDatabase> &previous);
    // Makes the opened database the working one, or keeps the one before.
    bool takeOpening(struct DatabaseOpening opening, const QString &name);

    std::unique_ptr<class WindowList> m_windowList;
    bool m_quitRunning = false;
    bool m_quitAgreed = false;
    bool m_started = false; // start-up finished with the sentence window shown
    bool m_inDoEvents = false;
    // The name the working database was last opened by (as the preferences
    // keep it), so that a failed change of database can give it back.
    QString m_openedDBName;

private:
    static class App *s_instance;
    UiServices &m_ui;
};

// The one application object; it exists from start-up to the end of the run.
inline class App &App()
{
    return *App::instance();
}
