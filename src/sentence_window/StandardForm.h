#pragma once

#include <QString>

// The page "Standardisierte Form" joins a standard sentence and an optional
// appendix into one report sentence, before it is composed for the student.
namespace StandardForm {

// The sentence, ", " and the appendix, whose own text ends the sentence; the
// sentence and "." without an appendix. Nothing is trimmed or changed in
// case. Without a sentence there is nothing to join, appendix or not.
QString joinStandardSentence(const QString &sentence, const QString &appendix);

} // namespace StandardForm
