/*
 * Joins a sentence and its appendix: "A" and "" give "A.", "A" and "b" give "A, b".
 */
#include "sentence_window/StandardForm.h"

namespace StandardForm {

QString joinStandardSentence(const QString &sentence, const QString &appendix)
{
    if (sentence.isEmpty())
        return QString();
    if (appendix.isEmpty())
        return sentence + QLatin1Char('.');
    return sentence + QStringLiteral(", ") + appendix;
}

} // namespace StandardForm
