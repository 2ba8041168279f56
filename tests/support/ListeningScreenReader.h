#pragma once

#include <QAccessible>
#include <QList>
#include <QString>

class QObject;
class QWidget;

// The name a screen reader reads for a cell of a list, found as it finds it:
// through the list's table interface.
QString spokenCell(QWidget *list, int row, int column);

// A screen reader listening to the program: while it exists, Qt's
// accessibility is switched on, as the desktop switches it on for a screen
// reader, and every accessibility event Qt would hand to the desktop's
// bridge is recorded here instead. One listens at a time.
class ListeningScreenReader {
public:
    // What one event said.
    struct Heard {
        QAccessible::Event type = QAccessible::InvalidEvent;
        // The widget the event is about; for a cell of a list, the list.
        const QObject *widget = nullptr;
        // The name of what the event is about, read when it was sent.
        QString name;
        // The place of the cell the event is about, -1 when it is no cell.
        int row = -1;
        int column = -1;
        // The state of what the event is about when it was sent, and, for a
        // change of state, which of its states changed.
        QAccessible::State state;
        QAccessible::State changedStates;
        // The columns a change of a list's data covers.
        QAccessibleTableModelChangeEvent::ModelChangeType change = QAccessibleTableModelChangeEvent::ModelReset;
        int firstColumn = -1;
        int lastColumn = -1;
    };

    ListeningScreenReader();
    ~ListeningScreenReader();
    ListeningScreenReader(const ListeningScreenReader &) = delete;
    ListeningScreenReader &operator=(const ListeningScreenReader &) = delete;

    // False when Qt's accessibility could not be switched on.
    bool listening() const { return m_listening; }
    // What was heard of `type` about `widget` or its cells, in order.
    QList<Heard> heard(QAccessible::Event type, const QObject *widget) const;
    void forget() { m_heard.clear(); }

private:
    static void hear(QAccessibleEvent *event);

    QList<Heard> m_heard;
    bool m_listening = false;
    QAccessible::UpdateHandler m_previousHandler = nullptr;
};
