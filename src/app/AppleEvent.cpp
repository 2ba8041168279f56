/*
 * Keeps an event's class, ID and target; Send clears any earlier reply and always reports failure.
 */
#include "app/AppleEvent.h"

AppleEvent::AppleEvent(const QString &eventClass, const QString &eventID, const QString &targetSignature)
    : m_eventClass(eventClass), m_eventID(eventID), m_target(targetSignature)
{}

bool AppleEvent::Send()
{
    m_reply.clear();
    return false;
}
