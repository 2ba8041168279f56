/*
 * Keeps one student's criteria table and answers keyed look-ups into it. Each appended row is
 * indexed under its header key or its group number, so findIndex finds a row without scanning, and
 * every getter and setter goes through findIndex. The category listings start at a header's index
 * and walk forward while the rows stay in that category, which relies on the table being in
 * catalogue order. Weight and text edits on criteria are written through a KopfnotenQueries built
 * on each call from the connection the source gives at that moment. Weight edits then start the
 * roll-up, and owner notices are dropped when there is no owner.
 */
#include "conduct/Schueler.h"

#include "conduct/ConductTexts.h"
#include "conduct/SchuelerOwner.h"
#include "phrasing/KopfnotenQueries.h"
#include "phrasing/SentenceDatabase.h"

#include <utility>

namespace {

// Lookups stay within their categories: two main categories may both have a
// sub-category of one name, and a key of one must never reach the other's
// row. A category's keys name its header row exactly; a group number is
// found within the categories given with it.
bool matches(const KNTableRow &row, const QString &mainCat, const QString &subCat, const QString &sgn)
{
    if (sgn.isEmpty())
        return row.sgn.isEmpty() && row.subCat == subCat && row.mainCat == mainCat;
    return row.sgn == sgn && (subCat.isEmpty() || row.subCat == subCat) &&
           (mainCat.isEmpty() || row.mainCat == mainCat);
}

// No separator goes before the first key: appending "A" and then "B" gives "A", separator, "B".
void append(QString &list, const QString &key)
{
    if (!list.isEmpty())
        list += ConductTexts::KeySeparator;
    list += key;
}

// The separator character keeps ("ab", "c") and ("a", "bc") apart, which plain concatenation would
// merge into one key.
QString headerKey(const QString &mainCat, const QString &subCat)
{
    return mainCat + QChar(0x1f) + subCat;
}

// A group number directly under a main category, with no sub-category, is no criterion here, so
// setGewicht and setSatz do not write it to the database.
bool isCriterion(const QString &subCat, const QString &sgn)
{
    return !sgn.isEmpty() && !subCat.isEmpty();
}

} // namespace

// Wraps the fixed pointer in a source that always returns it, so both constructors share one path;
// a null `db` gives a source that answers null.
Schueler::Schueler(SchuelerOwner *owner, UiServices &ui, std::shared_ptr<SentenceDatabase> db)
    : Schueler(owner, ui, DatabaseSource([db = std::move(db)] { return db; }))
{}

Schueler::Schueler(SchuelerOwner *owner, UiServices &ui, DatabaseSource source)
    : m_owner(owner), m_ui(ui), m_database(std::move(source))
{}

std::shared_ptr<SentenceDatabase> Schueler::database() const
{
    // An empty std::function answers null here instead of throwing std::bad_function_call.
    return m_database ? m_database() : nullptr;
}

void Schueler::AddKNTableRow(qint64 id, const QString &mainCat, const QString &subCat, const QString &sgn,
                             const QString &text, double weight, double rating, bool editable)
{
    KNTableRow row;
    row.id = id;
    row.mainCat = mainCat;
    row.subCat = subCat;
    row.sgn = sgn;
    row.rating = rating;
    row.text = text;
    row.weight = weight;
    row.uebernahme = true;
    row.satzAenderbar = editable;
    // The index is taken before push_back, so it is the position the new row is about to take.
    const auto index = static_cast<qint64>(m_rows.size());
    if (sgn.isEmpty()) {
        const QString key = headerKey(mainCat, subCat);
        if (!m_headerRow.contains(key)) // the first header of a key counts
            m_headerRow.insert(key, index);
    } else {
        // Every row of a group number is kept in append order, so findIndex returns the first one
        // whose categories match.
        m_groupRows[sgn].append(index);
    }
    m_rows.push_back(std::move(row));
}

qint64 Schueler::findIndex(const QString &mainCat, const QString &subCat, const QString &sgn) const
{
    if (mainCat.isEmpty() && subCat.isEmpty() && sgn.isEmpty())
        return -1;
    // Every rating change looks up several keys: by key, not by scanning.
    if (sgn.isEmpty())
        return m_headerRow.value(headerKey(mainCat, subCat), -1);
    const auto group = m_groupRows.constFind(sgn);
    if (group == m_groupRows.cend())
        return -1;
    // Only the rows sharing this group number are tried, for example one number used under two
    // main categories.
    for (const qint64 i : *group)
        if (matches(m_rows[static_cast<std::size_t>(i)], mainCat, subCat, sgn))
            return i;
    return -1;
}

const KNTableRow *Schueler::row(const QString &mainCat, const QString &subCat, const QString &sgn) const
{
    const qint64 i = findIndex(mainCat, subCat, sgn);
    // The pointer points into m_rows and stops being valid once AddKNTableRow grows the vector.
    return i < 0 ? nullptr : &m_rows[static_cast<std::size_t>(i)];
}

KNTableRow *Schueler::row(const QString &mainCat, const QString &subCat, const QString &sgn)
{
    const qint64 i = findIndex(mainCat, subCat, sgn);
    return i < 0 ? nullptr : &m_rows[static_cast<std::size_t>(i)];
}

double Schueler::getRating(const QString &mainCat, const QString &subCat, const QString &sgn) const
{
    const KNTableRow *r = row(mainCat, subCat, sgn);
    return r ? r->rating : 0.0;
}

QString Schueler::getSubCats2MainCat(const QString &mainCat) const
{
    QString list;
    QString previous;
    // Starts at the main category's header and stops at the first row of another main category;
    // with no header, findIndex gives -1 and the list stays empty.
    for (qint64 i = findIndex(mainCat, QString(), QString()); i >= 0 && i < rowCount(); ++i) {
        const KNTableRow &r = m_rows[static_cast<std::size_t>(i)];
        if (r.mainCat != mainCat)
            break;
        // A sub-category whose criteria are not contiguous is listed once per run.
        if (r.subCat != previous && !r.subCat.isEmpty())
            append(list, r.subCat);
        previous = r.subCat;
    }
    return list;
}

QString Schueler::getSGNs2Cat(const QString &mainCat, const QString &subCat) const
{
    QString list;
    // With an empty `subCat` the walk starts at the main header and covers every sub-category;
    // otherwise it stops at the first row of another sub-category.
    for (qint64 i = findIndex(mainCat, subCat, QString()); i >= 0 && i < rowCount(); ++i) {
        const KNTableRow &r = m_rows[static_cast<std::size_t>(i)];
        if (r.mainCat != mainCat || (!subCat.isEmpty() && r.subCat != subCat))
            break;
        if (r.isSentenceGroup())
            append(list, r.sgn);
    }
    return list;
}

QString Schueler::getSatz2SGN(const QString &sgn) const
{
    // Empty categories match any, so the first row carrying this group number anywhere in the
    // table answers.
    const KNTableRow *r = row(QString(), QString(), sgn);
    return r ? r->text : QString();
}

double Schueler::getGewicht(const QString &mainCat, const QString &subCat, const QString &sgn) const
{
    const KNTableRow *r = row(mainCat, subCat, sgn);
    return r ? r->weight : 0.0;
}

bool Schueler::getUebernahme(const QString &mainCat, const QString &subCat, const QString &sgn) const
{
    const KNTableRow *r = row(mainCat, subCat, sgn);
    return r ? r->uebernahme : true;
}

bool Schueler::getSatzAenderbar(const QString &mainCat, const QString &subCat, const QString &sgn) const
{
    const KNTableRow *r = row(mainCat, subCat, sgn);
    return r ? r->satzAenderbar : true;
}

void Schueler::setName(const QString &value)
{
    name = value;
    setOwnerDirty(true);
}

void Schueler::setVorname(const QString &value)
{
    vorname = value;
    setOwnerDirty(true);
}

void Schueler::setGeschlecht(qint64 value)
{
    geschlecht = value;
    setOwnerDirty(true);
}

void Schueler::setKlasse(qint64 value)
{
    klasse = value;
    setOwnerDirty(true);
}

bool Schueler::setGewicht(const QString &mainCat, const QString &subCat, const QString &sgn, double weight)
{
    KNTableRow *r = row(mainCat, subCat, sgn);
    // An unknown key returns true, because no database write was refused.
    if (!r)
        return true;
    r->weight = weight;
    if (isCriterion(subCat, sgn)) {
        const std::shared_ptr<SentenceDatabase> db = database();
        // Without a connection the weight counts as stored; otherwise m_failureReport decides how
        // a refusal is reported.
        const bool stored =
            !db || KopfnotenQueries(*db, m_ui, m_failureReport).PutGewicht2SGN(mainCat, subCat, sgn, weight);
        setOwnerDirty(true);
        // Through setRating this recomputes the sub-category's result and then its main category's
        // result.
        calcRating(mainCat, subCat);
        return stored;
    }
    // The weight of a sub-category takes no part in its main category's
    // result; the recomputation only keeps the result in step.
    if (sgn.isEmpty() && !subCat.isEmpty())
        calcRating(mainCat, QString());
    return true;
}

bool Schueler::setSatz(const QString &mainCat, const QString &subCat, const QString &sgn, const QString &text)
{
    KNTableRow *r = row(mainCat, subCat, sgn);
    if (!r)
        return true;
    r->text = text;
    // Header texts stay in this record only and do not mark the owner dirty.
    if (!isCriterion(subCat, sgn))
        return true;
    const std::shared_ptr<SentenceDatabase> db = database();
    const bool stored = !db || KopfnotenQueries(*db, m_ui, m_failureReport).PutSatz2SGN(mainCat, subCat, sgn, text);
    setOwnerDirty(true);
    return stored;
}

void Schueler::setUebernahme(const QString &mainCat, const QString &subCat, const QString &sgn, bool b)
{
    if (KNTableRow *r = row(mainCat, subCat, sgn))
        r->uebernahme = b;
}

void Schueler::setOwnerDirty(bool b)
{
    // A record without an owner changes its values all the same and tells nobody.
    if (m_owner)
        m_owner->setDirty(b);
}

void Schueler::setOwnerListCellRating(const QString &mainCat, const QString &subCat, double value)
{
    if (m_owner)
        m_owner->refreshListCellRating(mainCat, subCat, value);
}
