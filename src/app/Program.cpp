// The run of the program: the Qt application, the file types, the application
// object with the real dialogs, and the start-up once the event loop runs.
#include "app/Program.h"

#include "app/AboutDialog.h"
#include "app/App.h"
#include "app/FileTypes.h"
#include "app/GuardedTextAccessible.h"
#include "app/Menu.h"
#include "app/PopupMenuAccessible.h"
#include "app/ProgramVersion.h"
#include "app/QtUiServices.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

void Program::speakGerman(QCoreApplication &application)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    QLocale::setDefault(german);
    // Qt's own dialogs (the file dialogs) speak German like the rest of the
    // program, where Qt's translations are installed.
    auto *qtTexts = new QTranslator(&application);
    if (qtTexts->load(german, QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTexts);
    else
        delete qtTexts;
}

int Program::run(int &argc, char **argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(ProgramVersion::kPackageName));
    QApplication::setApplicationVersion(QString::fromLatin1(ProgramVersion::kShortVersion));
    // The program decides itself when it ends (App.DoQuit), also when its
    // last visible window goes away.
    QApplication::setQuitOnLastWindowClosed(false);
    speakGerman(application);
    PopupMenuAccessible::install();
    GuardedTextAccessible::install();

    FileTypes::_Initialize();
    QtUiServices ui;
    class App app(ui);
    QObject::connect(&app, &App::quitRequested, &application, &QCoreApplication::exit);
    app._ApplicationAddMenuHandlers();

    // Files named on the command line are the documents handed to the
    // program, opened as the desktop would hand them over.
    QStringList documents;
    for (const QString &argument : QCoreApplication::arguments().mid(1))
        documents << QFileInfo(argument).absoluteFilePath();

    // Start-up needs the running event loop: its modal dialogs run their own
    // loops inside it, and a quit request only ends a loop that runs. The
    // documents follow once start-up has finished, and not at all when it
    // ended the program.
    QTimer::singleShot(0, &app, [&app, documents] {
        app.Event_Open();
        // The about box is the default window, built hidden. It is queued
        // here, after the version record exists, so its version label is
        // right from its first showing; and the sentence window, which the
        // teacher waits for, gets to the screen first.
        QTimer::singleShot(0, &app, [] { AboutDialog::instance(); });
        for (const QString &document : documents) {
            if (app.QuitAgreed())
                break;
            app.Event_OpenDocument(document);
        }
    });

    const int exitCode = QApplication::exec();
    // Windows may still exist after a quit (they close, but the sentence
    // window is never deleted); they go before the application object.
    for (int i = app.WindowCount() - 1; i >= 0; --i)
        delete app.Window(i);
    Menu::destroyInstance();
    return exitCode;
}
