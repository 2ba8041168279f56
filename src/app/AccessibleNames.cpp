#include "app/AccessibleNames.h"

#include <QLabel>
#include <QWidget>

namespace AccessibleNames {

void nameAfterLabel(QLabel *label, QWidget *control)
{
    label->setBuddy(control);
    QString text = label->text().trimmed();
    if (text.endsWith(u':'))
        text.chop(1);
    control->setAccessibleName(text);
}

void name(QWidget *control, const QString &name)
{
    control->setAccessibleName(name);
}

void describeByToolTips(QWidget *window)
{
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (!control->toolTip().isEmpty())
            control->setAccessibleDescription(control->toolTip());
    }
}

} // namespace AccessibleNames
