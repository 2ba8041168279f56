#pragma once

#include <QString>
#include <QVariant>

// An inter-application event: event class, event ID and the signature of the
// target program, an optional direct parameter (an integer or a text), and
// the reply text after sending. Linux has no such events and no program
// that would answer them, so sending never delivers: callers take the path
// they have for a target that is not running.
class AppleEvent {
public:
    AppleEvent(const QString &eventClass, const QString &eventID, const QString &targetSignature);

    QString eventClass() const { return m_eventClass; }
    QString eventID() const { return m_eventID; }
    QString targetSignature() const { return m_target; }

    // The direct parameter (keyword "----").
    void setDirectParameter(qint64 value) { m_directParameter = value; }
    void setDirectParameter(const QString &value) { m_directParameter = value; }
    QVariant directParameter() const { return m_directParameter; }

    // True when the event was delivered and answered; always false here.
    bool Send();
    // The text of the reply; empty when the target sent none.
    QString ReplyString() const { return m_reply; }

private:
    QString m_eventClass;
    QString m_eventID;
    QString m_target;
    QVariant m_directParameter;
    QString m_reply;
};
