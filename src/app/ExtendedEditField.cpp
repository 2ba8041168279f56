#include "app/ExtendedEditField.h"

#include "app/Menu.h"

#include <QAction>
#include <QValidator>

namespace {

// Keeps the field's text made of whole characters. The field's length limit
// counts UTF-16 units and cuts a pasted or set text there, which can split a
// character outside the basic plane (an emoji) into half a surrogate pair; a
// lone half is no character, and no file could store it. The validator sees
// every change after that cut and drops such halves.
class WholeCharactersValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString &input, int &pos) const override
    {
        QString whole;
        int wholePos = pos;
        for (qsizetype i = 0; i < input.size(); ++i) {
            const QChar c = input[i];
            if (c.isHighSurrogate() && i + 1 < input.size() && input[i + 1].isLowSurrogate()) {
                whole += c;
                whole += input[++i];
            } else if (!c.isSurrogate()) {
                whole += c;
            } else if (i < pos) {
                --wholePos;
            }
        }
        if (whole.size() != input.size()) {
            input = whole;
            pos = wholePos;
        }
        return Acceptable;
    }
};

} // namespace

ExtendedEditField::ExtendedEditField(QWidget *parent) : QLineEdit(parent)
{
    setValidator(new WholeCharactersValidator(this));
    AddMenuHandlers();
}

ExtendedEditField::ExtendedEditField(const QString &contents, QWidget *parent) : QLineEdit(contents, parent)
{
    setValidator(new WholeCharactersValidator(this));
    AddMenuHandlers();
}

void ExtendedEditField::AddMenuHandlers()
{
    Menu().bind(this, QStringLiteral("EditSelectAll"), [this] { return _EditSelectAll_Action(); });
    Menu().bindEnableMenuItems(this, [this] { Event_EnableMenuItems(EditSelectAll()); });
}

void ExtendedEditField::Event_EnableMenuItems(QAction *editSelectAll)
{
    if (editSelectAll)
        editSelectAll->setEnabled(true);
}

bool ExtendedEditField::_EditSelectAll_Action()
{
    setSelection(0, int(text().size()));
    return false;
}
