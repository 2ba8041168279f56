#include "phrasing/SentenceComposer.h"

#include "app/NumberText.h"
#include "phrasing/QueryTexts.h"
#include "phrasing/SentenceTextQueries.h"

#include <QStringList>

QString SentenceComposer::KV_formSentence(const QString &sentenceTemplate, bool male, const QString &name)
{
    QString result;
    result.reserve(sentenceTemplate.size() + name.size() * 2);
    QString alternative;
    bool inside = false;
    for (const QChar c : sentenceTemplate) {
        if (c != u'#') {
            (inside ? alternative : result) += c;
            continue;
        }
        alternative += c;
        if (inside) {
            result += KV_getPart(alternative, male);
            alternative.clear();
        }
        inside = !inside;
    }
    // An alternative left open at the end is dropped with the text after its "#".

    // Names are inserted after the alternatives are resolved, so a first name
    // holding "#" or "/" is never read as template syntax.
    if (name.isEmpty())
        return result;
    if (name.endsWith(u's'))
        result.replace(QStringLiteral("_s"), QStringLiteral("_'"));
    // One pass: an "_" inside the name is not replaced again.
    result.replace(u'_', name);
    return result;
}

QString SentenceComposer::KV_getPart(const QString &alternative, bool male)
{
    QString content = alternative;
    if (content.startsWith(u'#'))
        content.remove(0, 1);
    if (content.endsWith(u'#'))
        content.chop(1);
    return content.section(u'/', male ? 0 : 1, male ? 0 : 1);
}

QString SentenceComposer::missingSentenceMarker(const QString &item, bool useDu)
{
    QString marker =
        QueryTexts::MissingMarkerStart + item + QueryTexts::MissingMarkerItemEnd + QueryTexts::NoSentenceForNumber;
    if (useDu)
        marker += u' ' + QueryTexts::DuFormIsSet;
    return marker + QueryTexts::MissingMarkerEnd;
}

QString SentenceComposer::getSentences2NumList(SentenceTextQueries &texts, const QString &list,
                                               const QString &classLevel, bool useDu)
{
    QString result;
    if (list.isEmpty())
        return result;
    for (const QString &field : list.split(u',')) {
        const QString item = field.trimmed();
        const QStringList numbers = item.split(u'-');
        if (numbers.size() != 2)
            continue;
        // "1.9" reads as sentence 1, text without a number as 0.
        const qint64 nr = leadingInteger(numbers[0].trimmed());
        const qint64 line = leadingInteger(numbers[1].trimmed());
        const QString sentence = texts.getSentence2Number(nr, line, classLevel, useDu);
        result += u' ' + (sentence.isEmpty() ? missingSentenceMarker(item, useDu) : sentence);
    }
    return result;
}
