#include "phrasing/RecordSet.h"

#include <QLocale>
#include <QStringDecoder>

RecordSet::RecordSet(QStringList columns, QList<QVariantList> rows)
    : m_columns(std::move(columns)), m_rows(std::move(rows))
{}

QVariant RecordSet::value(qsizetype row, const QString &column) const
{
    const qsizetype col = m_columns.indexOf(column);
    if (col < 0 || row < 0 || row >= m_rows.size())
        return {};
    return m_rows[row].value(col);
}

QString RecordSet::text(qsizetype row, const QString &column) const
{
    const QVariant v = value(row, column);
    switch (v.typeId()) {
    case QMetaType::LongLong:
        return QString::number(v.toLongLong());
    case QMetaType::Double:
        // Plain digits, as few as read back as the same number: no exponent
        // ("5e-05"), which the readers of numbers stop at, and no rounding
        // to 15 digits, so that a weight comes back exactly as typed.
        return QString::number(v.toDouble(), 'f', QLocale::FloatingPointShortest);
    case QMetaType::QByteArray:
        return fromStoredUtf8(v.toByteArray());
    case QMetaType::QString:
        return v.toString();
    default:
        return {};
    }
}

QStringList RecordSet::columnTexts(const QString &column) const
{
    QStringList out;
    out.reserve(m_rows.size());
    for (qsizetype r = 0; r < m_rows.size(); ++r)
        out << text(r, column);
    return out;
}

QString RecordSet::fromStoredUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}
