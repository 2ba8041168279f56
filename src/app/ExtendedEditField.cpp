#include "app/ExtendedEditField.h"

#include "app/Menu.h"
#include "app/WholeCharacters.h"

#include <QAction>
#include <QValidator>

namespace {

// A line break pasted into the field (a name copied out of a class list or a
// mail) becomes a blank: the field shows one line only, and a student
// document would keep a raw CR that reads back as a line feed. CR LF is one
// break.
QString oneLine(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

// Keeps the field's text one line of whole characters. The field's length
// limit counts UTF-16 units and cuts a pasted or set text there, which can
// split a character outside the basic plane (an emoji) into half a surrogate
// pair; a lone half is no character, and no file could store it. The
// validator sees every change after that cut and drops such halves.
class OneLineValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString &input, int &pos) const override
    {
        const QString mended = oneLine(wholeCharacters(input));
        if (mended != input) {
            pos = int(oneLine(wholeCharacters(input.left(pos))).size());
            input = mended;
        }
        return Acceptable;
    }
};

} // namespace

ExtendedEditField::ExtendedEditField(QWidget *parent) : QLineEdit(parent)
{
    setValidator(new OneLineValidator(this));
    AddMenuHandlers();
}

ExtendedEditField::ExtendedEditField(const QString &contents, QWidget *parent) : QLineEdit(contents, parent)
{
    setValidator(new OneLineValidator(this));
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
