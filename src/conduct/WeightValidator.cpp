#include "conduct/WeightValidator.h"

#include "conduct/WeightText.h"

#include <utility>

WeightValidator::WeightValidator(QString startText, QObject *parent)
    : QValidator(parent), m_startText(std::move(startText))
{}

QValidator::State WeightValidator::validate(QString &input, int &) const
{
    // The text the edit began with may be a weight another tool wrote, too
    // large to type: left as it is, it stands.
    if (WeightText::typeable(input) || input == m_startText)
        return Acceptable;
    if (input.isEmpty() || input == u"," || input == u".")
        return Intermediate;
    return Invalid;
}

void WeightValidator::fixup(QString &input) const
{
    if (!WeightText::typeable(input))
        input = m_startText;
}
