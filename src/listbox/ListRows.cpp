/*
 * Keeps a flat, top-down list of the tree's items, a hash from item to row number, and a two-way
 * map between items and keys. The owning list reports changes through inserted, removed and
 * cleared, which patch the list in place. An out-of-range report, or invalidate, clears m_valid,
 * so the next count, at, rowOf or rowOfKey rebuilds everything from m_root. Remembered numbers are
 * checked against m_rows before use, and are renumbered only when m_numbered is false.
 */
#include "listbox/ListRows.h"

#include <QTreeWidgetItem>

namespace {

// Depth first, each child before its own children, which is the shown order: A with children A1
// and A2, then B, gives rows A, A1, A2, B.
void appendInOrder(const QTreeWidgetItem *parent, QList<QTreeWidgetItem *> &rows)
{
    for (int i = 0; i < parent->childCount(); ++i) {
        rows.append(parent->child(i));
        appendInOrder(parent->child(i), rows);
    }
}

} // namespace

void ListRows::rebuild() const
{
    m_rows.clear();
    appendInOrder(m_root, m_rows);
    m_valid = true;
    // Renumbering must come before the key sweep, because the sweep uses m_number to tell which
    // keyed items are still in the tree.
    renumber();
    // Keys of items that are gone are dropped; the addresses are never read.
    for (auto it = m_keyOf.begin(); it != m_keyOf.end();) {
        if (m_number.contains(it.key())) {
            ++it;
            continue;
        }
        m_itemsOfKey.remove(it.value(), it.key());
        it = m_keyOf.erase(it);
    }
}

void ListRows::renumber() const
{
    m_number.clear();
    m_number.reserve(m_rows.size());
    for (qint64 row = 0; row < m_rows.size(); ++row)
        m_number.insert(m_rows.at(row), row);
    m_numbered = true;
}

qint64 ListRows::count() const
{
    if (!m_valid)
        rebuild();
    return m_rows.size();
}

QTreeWidgetItem *ListRows::at(qint64 row) const
{
    if (!m_valid)
        rebuild();
    return row >= 0 && row < m_rows.size() ? m_rows.at(row) : nullptr;
}

qint64 ListRows::rowOf(const QTreeWidgetItem *item) const
{
    if (!item)
        return -1;
    if (!m_valid)
        rebuild();
    const auto known = m_number.constFind(item);
    // A remembered number counts only while that row still holds the item. For example, after X is
    // inserted at row 0 of A, B, A still maps to 0, but m_rows[0] is X.
    if (known != m_number.cend() && *known < m_rows.size() && m_rows.at(*known) == item)
        return *known;
    // With every number current, a miss means the item is not listed; otherwise one renumbering
    // settles it and sets m_numbered again.
    if (m_numbered)
        return -1;
    renumber();
    return m_number.value(item, -1);
}

qint64 ListRows::rowOfKey(const QString &key) const
{
    if (!m_valid)
        rebuild();
    qint64 first = -1;
    // The hash yields the items of a key in no useful order, so the lowest row among them is kept.
    for (auto it = m_itemsOfKey.constFind(key); it != m_itemsOfKey.cend() && it.key() == key; ++it) {
        const qint64 row = rowOf(it.value());
        if (row >= 0 && (first < 0 || row < first))
            first = row;
    }
    return first;
}

void ListRows::setKey(const QTreeWidgetItem *item, const QString &key)
{
    if (!item)
        return;
    // Dropping the old key first keeps at most one key per item; an empty key only clears it.
    forgetKey(item);
    if (key.isEmpty())
        return;
    m_keyOf.insert(item, key);
    m_itemsOfKey.insert(key, item);
}

void ListRows::forgetKey(const QTreeWidgetItem *item) const
{
    const auto it = m_keyOf.constFind(item);
    if (it == m_keyOf.cend())
        return;
    m_itemsOfKey.remove(it.value(), item);
    m_keyOf.erase(it);
}

void ListRows::inserted(qint64 row, QTreeWidgetItem *item)
{
    if (!m_valid)
        return; // read from the tree, the new item included, at the next use
    if (row < 0 || row > m_rows.size()) {
        invalidate();
        return;
    }
    m_rows.insert(row, item);
    // Inserting at the end, where row equals the old size, shifts nothing, so m_numbered stays
    // true.
    m_number.insert(item, row);
    // The rows below the new one have moved down by one.
    if (row < m_rows.size() - 1)
        m_numbered = false;
}

void ListRows::removed(qint64 first, qint64 count)
{
    if (!m_valid)
        return;
    if (first < 0 || count < 0 || first + count > m_rows.size()) {
        invalidate();
        return;
    }
    for (qint64 row = first; row < first + count; ++row) {
        // Numbers and keys are dropped while the pointers are still in m_rows, because the items
        // may be deleted after this call.
        m_number.remove(m_rows.at(row));
        forgetKey(m_rows.at(row));
    }
    m_rows.remove(first, count);
    if (first < m_rows.size())
        m_numbered = false;
}

void ListRows::cleared()
{
    m_rows.clear();
    m_number.clear();
    m_keyOf.clear();
    m_itemsOfKey.clear();
    m_numbered = true;
    m_valid = true;
}
