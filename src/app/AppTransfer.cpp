// The hand-over of composed text to the word processor, through the clipboard.
#include "app/App.h"

#include <QClipboard>
#include <QGuiApplication>

qint64 App::TransferSentence(const QString &text)
{
    // Placeholder until the hand-over with its status notice is built.
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
    return 0;
}
