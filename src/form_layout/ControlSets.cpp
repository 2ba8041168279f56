/*
 * Keeps a window's controls by name and member index. A hash finds each control, and a list keeps
 * the order in which keys first arrived, for all() and memberIndexes().
 */
#include "form_layout/ControlSets.h"

#include <algorithm>

void ControlSets::add(const QString &name, int index, QWidget *control)
{
    const Key key(name, index);
    // Adding a key again replaces its control but keeps its first place in the order.
    if (!m_controls.contains(key))
        m_order.append(key);
    m_controls.insert(key, control);
}

QWidget *ControlSets::control(const QString &name, int index) const
{
    return m_controls.value(Key(name, index));
}

QList<QWidget *> ControlSets::all() const
{
    QList<QWidget *> controls;
    for (const Key &key : m_order)
        if (QWidget *found = m_controls.value(key))
            controls.append(found);
    return controls;
}

QList<int> ControlSets::memberIndexes(const QString &name) const
{
    QList<int> indexes;
    for (const Key &key : m_order)
        if (key.first == name && key.second != NoIndex)
            indexes.append(key.second);
    std::sort(indexes.begin(), indexes.end());
    return indexes;
}
