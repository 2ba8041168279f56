#include "app/ExtendedEditField.h"

#include "app/Menu.h"

#include <QAction>

ExtendedEditField::ExtendedEditField(QWidget *parent) : QLineEdit(parent)
{
    AddMenuHandlers();
}

ExtendedEditField::ExtendedEditField(const QString &contents, QWidget *parent) : QLineEdit(contents, parent)
{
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
