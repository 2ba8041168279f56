// Requests to the companion program through inter-application events. No
// command of the program sends them; they exist on the application object
// for the companion's sake, and on Linux every event goes undelivered.
#include "app/App.h"

#include "app/AppleEvent.h"
#include "app/CommandTexts.h"
#include "app/UiServices.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

// The companion program's signature, which is also the class of its events.
const QString Companion = QStringLiteral("KVap");
const QString GetSentences = QStringLiteral("GetS");
const QString SwitchProgramPart = QStringLiteral("SwiL");
const QString GetProgramPart = QStringLiteral("GtPt");
// The companion program's file, beside the working folder. Its name ends in a
// carriage return, as it always has.
const QString CompanionFileName = QStringLiteral("Kelvaro 11.5\r");

} // namespace

qint64 App::SendSimpleAE(const QString &eventClass, const QString &eventID, const QString &target, QString &reply)
{
    AppleEvent event(eventClass, eventID, target);
    if (!event.Send()) {
        reply.clear();
        return -1;
    }
    reply = event.ReplyString();
    return 0;
}

qint64 App::GetCategoriesFromKV4()
{
    AppleEvent event(Companion, GetSentences, Companion);
    qint64 n = 0;
    QString reply;
    do {
        ++n;
        event.setDirectParameter(n);
        if (event.Send()) {
            reply = event.ReplyString();
            pKVCategories += CommandTexts::EndOfLine + reply;
        } else {
            ui().msgBox(CommandTexts::AppleEventNotSent);
            reply.clear();
        }
    } while (!reply.isEmpty());
    ui().msgBox(pKVCategories);
    return 0;
}

qint64 App::GetCategoriesFromKV5()
{
    QString reply;
    if (SendSimpleAE(Companion, GetSentences, Companion, reply) != 0) {
        pKVCategories.clear();
        return -1;
    }
    pKVCategories = reply;
    return 0;
}

QString App::KV5_GetSentences2Category(const QString &category, qint64 n)
{
    AppleEvent event(Companion, GetSentences, Companion);
    event.setDirectParameter(category + u',' + QString::number(n));
    if (!event.Send()) {
        ShowKVNotRunningDialog();
        return QString();
    }
    return event.ReplyString();
}

qint64 App::KV5SwitchProgPart(qint64 part)
{
    AppleEvent event(Companion, SwitchProgramPart, Companion);
    event.setDirectParameter(QString::number(part));
    if (!event.Send()) {
        ShowKVNotRunningDialog();
        return -1;
    }
    return event.ReplyString().isEmpty() ? 0 : -2;
}

qint64 App::KVGetProgPart(QString &part)
{
    QString reply;
    if (SendSimpleAE(Companion, GetProgramPart, Companion, reply) != 0)
        return -1;
    part = reply;
    return 0;
}

void App::ShowKVNotRunningDialog()
{
    ShowOKDialog(CommandTexts::CompanionNotRunningHeader, CommandTexts::CompanionNotRunningText, QString());
}

qint64 App::LaunchKV()
{
    // Asking the desktop to open a file that is not there only brings up
    // its error message, so a missing companion is left alone.
    const QFileInfo companion(QDir(QString()).filePath(CompanionFileName));
    if (companion.exists())
        ui().openUrl(QUrl::fromLocalFile(companion.absoluteFilePath()).toString());
    return 0;
}
