#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// The rows a select returned, read in full. Columns are addressed by name, as
// the queries of the program read them.
class RecordSet {
public:
    RecordSet() = default;
    RecordSet(QStringList columns, QList<QVariantList> rows);

    qsizetype RowCount() const { return m_rows.size(); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    const QStringList &columns() const { return m_columns; }

    // The raw value (qint64, double, QString, QByteArray or null);
    // an unknown column or row gives an invalid QVariant.
    QVariant value(qsizetype row, const QString &column) const;
    // The value as text: integers in decimal, reals in the C locale,
    // text and blobs as UTF-8, null as the empty text.
    QString text(qsizetype row, const QString &column) const;

    // All values of one column as text, in row order.
    QStringList columnTexts(const QString &column) const;

    // Stored UTF-8 as text, exactly: a leading byte-order mark is kept
    // (QString::fromUtf8 would drop it, and the text would not read back as
    // it was stored).
    static QString fromStoredUtf8(QByteArrayView bytes);

private:
    QStringList m_columns;
    QList<QVariantList> m_rows;
};
