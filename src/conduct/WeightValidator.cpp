#include "conduct/WeightValidator.h"

#include "conduct/WeightText.h"

#include <utility>

WeightValidator::WeightValidator(QString startText, QObject *parent)
    : QValidator(parent), m_startText(std::move(startText))
{}

QValidator::State WeightValidator::validate(QString &input, int &) const
{
    if (WeightText::parse(input))
        return Acceptable;
    if (input.isEmpty() || input == u"," || input == u".")
        return Intermediate;
    return Invalid;
}

void WeightValidator::fixup(QString &input) const
{
    if (!WeightText::parse(input))
        input = m_startText;
}
