#pragma once

#include <QHash>
#include <QList>
#include <QMultiHash>
#include <QString>
#include <QtGlobal>

class QTreeWidgetItem;

// The rows of a ListBox in the order they are shown (the tree read from the
// top, every level included), with each row's number and, where the owner
// gave one, its key. The list tells it of every row it adds or removes, so
// that a catalogue of thousands of rows is built in linear time; a change
// it was not told of makes it read the whole tree again at the next use.
//
// Numbers are remembered per item and trusted while the row still holds
// that item; after an insertion or removal above them they are renumbered
// once, at the next look-up that needs it.
class ListRows {
public:
    explicit ListRows(const QTreeWidgetItem *root) : m_root(root) {}

    qint64 count() const;
    QTreeWidgetItem *at(qint64 row) const;
    // The row of `item`, -1 when it is not in the list.
    qint64 rowOf(const QTreeWidgetItem *item) const;
    // The first row, from the top, whose key is `key`; -1 when none is.
    qint64 rowOfKey(const QString &key) const;
    void setKey(const QTreeWidgetItem *item, const QString &key);

    // `item` was put into the tree where it shows as row `row`.
    void inserted(qint64 row, QTreeWidgetItem *item);
    // The rows first .. first + count - 1 left the tree (and may be deleted).
    void removed(qint64 first, qint64 count);
    void cleared();
    // The tree changed in a way nobody told: read it again when next asked.
    void invalidate() { m_valid = false; }

private:
    void rebuild() const;
    void renumber() const;
    void forgetKey(const QTreeWidgetItem *item) const;

    const QTreeWidgetItem *m_root;
    mutable QList<QTreeWidgetItem *> m_rows;
    mutable QHash<const QTreeWidgetItem *, qint64> m_number;
    // Every remembered number is right (none shifted since the last renumbering).
    mutable bool m_numbered = true;
    mutable bool m_valid = true;
    mutable QHash<const QTreeWidgetItem *, QString> m_keyOf;
    mutable QMultiHash<QString, const QTreeWidgetItem *> m_itemsOfKey;
};
