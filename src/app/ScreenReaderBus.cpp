/*
 * Builds accessibility object events by hand and sends them on the bus connection that Qt's bridge
 * opened. Each public function picks the event's member, kind, detail and data, and send adds the
 * path and the application.
 */
#include "app/ScreenReaderBus.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>

namespace {

// The name under which Qt's bridge keeps its connection to the bus.
const QString BridgeConnection = QStringLiteral("a11y");
const QString ObjectPathPrefix = QStringLiteral("/org/a11y/atspi/accessible/");
const QString ObjectEvents = QStringLiteral("org.a11y.atspi.Event.Object");

void send(QAccessibleInterface *object, const QString &member, const QString &kind, int detail, const QVariant &data)
{
    // Nothing goes out while no assistive tool is active, for an invalid object, or while the
    // bridge has no connection.
    if (!object || !object->isValid() || !QAccessible::isActive())
        return;
    QDBusConnection bus(BridgeConnection);
    if (!bus.isConnected())
        return;
    const QString path = ObjectPathPrefix + QString::number(QAccessible::uniqueId(object));
    // Every event names the application it comes from, as the bridge's own do.
    QDBusArgument application;
    application.beginStructure();
    application << bus.baseService() << QDBusObjectPath(ObjectPathPrefix + QStringLiteral("root"));
    application.endStructure();
    QDBusMessage event = QDBusMessage::createSignal(path, ObjectEvents, member);
    // The arguments in the order the bus expects: kind, first and second detail, the value as a
    // variant, then the sending application.
    event << kind << detail << 0 << QVariant::fromValue(QDBusVariant(data)) << QVariant::fromValue(application);
    bus.send(event);
}

} // namespace

namespace ScreenReaderBus {

void descriptionChanged(QAccessibleInterface *object)
{
    // The check comes first because the description is read here, before send sees the object.
    if (object)
        send(object, QStringLiteral("PropertyChange"), QStringLiteral("accessible-description"), 0,
             object->text(QAccessible::Description));
}

void stateChanged(QAccessibleInterface *object, const QString &state, bool on)
{
    send(object, QStringLiteral("StateChanged"), state, on ? 1 : 0, 0);
}

} // namespace ScreenReaderBus
