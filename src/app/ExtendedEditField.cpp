#include "app/ExtendedEditField.h"

#include <QAction>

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
