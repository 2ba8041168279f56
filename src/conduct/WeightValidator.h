#pragma once

#include <QString>
#include <QValidator>

// The editor of a criterion's weight takes only a weight the teacher may
// type (WeightText::typeable: 0 to 99.9…): a keystroke that would make
// anything else of the text is refused. An empty field, or a decimal mark
// alone, is a weight still being typed; an edit that ends so gives back the
// text it began with, so that no weight the teacher did not type is ever
// stored.
class WeightValidator : public QValidator {
public:
    WeightValidator(QString startText, QObject *parent);

    State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;

private:
    QString m_startText;
};
