#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <limits>

// The controls of a window by name: a single control under its own name, the
// members of a control set under the set's name and their member index.
// Looking up a name or a member index that was never added finds nothing.
class ControlSets {
public:
    // The index of a single control, which belongs to no set.
    static constexpr int NoIndex = std::numeric_limits<int>::min();

    void add(const QString &name, int index, QWidget *control);
    QWidget *control(const QString &name, int index = NoIndex) const;
    template <class T> T *controlAs(const QString &name, int index = NoIndex) const
    {
        return qobject_cast<T *>(control(name, index));
    }

    int count() const { return m_order.size(); }
    // Every control, in the order they were added.
    QList<QWidget *> all() const;
    // The indexes a set's members carry, ascending; empty for a single
    // control or an unknown name.
    QList<int> memberIndexes(const QString &name) const;

private:
    using Key = QPair<QString, int>;
    QHash<Key, QPointer<QWidget>> m_controls;
    QList<Key> m_order;
};
