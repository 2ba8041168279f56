#include "app/ExtendedEditField.h"

#include "app/Menu.h"
#include "app/WholeCharacters.h"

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
        const QString whole = wholeCharacters(input);
        if (whole.size() != input.size()) {
            pos = int(wholeCharacters(input.left(pos)).size());
            input = whole;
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
