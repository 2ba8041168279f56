#include "app/AccessibleNames.h"

#include "app/EventHook.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QTimer>
#include <QVariant>
#include <QWidget>

namespace {

const char RoleProperty[] = "kelvaroAccessibleRole";
const QString AnnouncementName = QStringLiteral("Announcement");

// Asked before Qt's own factory, which was installed first: a control that
// was given a role is reported with it, whatever its class.
QAccessibleInterface *roleFactory(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    const QVariant role = widget->property(RoleProperty);
    if (!role.isValid())
        return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Role(role.toInt()));
}

} // namespace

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

void nameAfterShownText(QWidget *control, const QString &shown)
{
    control->setAccessibleName(shown.trimmed());
}

void showText(QLabel *label, const QString &text)
{
    label->setText(text);
    nameAfterShownText(label, text);
}

void describeByToolTips(QWidget *window)
{
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (!control->toolTip().isEmpty())
            control->setAccessibleDescription(control->toolTip());
    }
}

void nameAfterUnseenLabel(QWidget *control, const QString &text)
{
    auto *label = new QLabel(text, control->parentWidget());
    label->setObjectName(control->objectName() + QStringLiteral("Label"));
    // Drawn nowhere, even where the control's rounded corners would let it
    // through.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::transparent);
    label->setPalette(palette);
    label->setGeometry(control->geometry());
    label->stackUnder(control);
    EventHook::install(control, [label, control](QEvent *event) {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
            label->setGeometry(control->geometry());
        return false;
    });
    nameAfterLabel(label, control);
}

void setRole(QWidget *control, QAccessible::Role role)
{
    static const bool installed = (QAccessible::installFactory(roleFactory), true);
    Q_UNUSED(installed);
    control->setProperty(RoleProperty, int(role));
    // Qt may have made the control's interface already (a widget reports
    // itself as it is built); the next question then makes it anew.
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(control);
    if (made && made->role() != role)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void announce(QWidget *source, const QString &text, QTimer *withdrawnBy)
{
    auto *notice = source->findChild<QWidget *>(AnnouncementName, Qt::FindDirectChildrenOnly);
    if (!notice) {
        notice = new QWidget(source);
        notice->setObjectName(AnnouncementName);
        notice->setAttribute(Qt::WA_TransparentForMouseEvents);
        notice->hide();
        setRole(notice, QAccessible::Notification);
    }
    // The screen reader speaks a notification as it appears: a second
    // notice while the first still stands appears anew.
    notice->hide();
    notice->setGeometry(source->rect());
    name(notice, text);
    notice->show();
    if (withdrawnBy)
        QObject::connect(withdrawnBy, &QTimer::timeout, notice, &QWidget::hide, Qt::UniqueConnection);
}

} // namespace AccessibleNames
