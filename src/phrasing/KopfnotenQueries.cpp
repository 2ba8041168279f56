/*
 * Reads and writes the conduct-grade catalogue in `Kopfnotensaetze` through SentenceDatabase, with
 * every value bound as a parameter. The list readers turn a select's column into lines; the bulk
 * readers build a hash in a single pass over one select. The two setters share `update`, which
 * writes one group row. When that write fails, `update` hands the error either to the stored
 * FailureReport or straight to a dialog.
 */
#include "phrasing/KopfnotenQueries.h"

#include "app/UiServices.h"
#include "phrasing/QueryTexts.h"
#include "phrasing/QueryValues.h"
#include "phrasing/SentenceDatabase.h"

#include <QStringList>

#include <utility>

namespace {

const QString SelectMainCats =
    QStringLiteral("SELECT DISTINCT Kategorie FROM Kopfnotensaetze WHERE  Satznr = 0  ORDER BY Satzgruppennr");
const QString SelectSubCats = QStringLiteral(
    "SELECT DISTINCT Unterkategorie FROM Kopfnotensaetze WHERE Kategorie = ? and Satznr = 0 ORDER BY Satzgruppennr");
const QString SelectAllSubCats =
    QStringLiteral("SELECT Kategorie, Unterkategorie FROM Kopfnotensaetze WHERE Satznr = 0 ORDER BY Satzgruppennr");
const QString SelectCriteria =
    QStringLiteral("SELECT DISTINCT Kategorie, Unterkategorie, Satzgruppennr, Satz, Gewicht, Aenderbar FROM "
                   "Kopfnotensaetze WHERE Satznr = 0 ORDER BY Satzgruppennr");
const QString SelectSentence =
    QStringLiteral("SELECT Kategorie, Unterkategorie, Satz, DuSatz FROM Kopfnotensaetze WHERE Satzgruppennr = ? and "
                   "Satznr = ? ORDER BY Satzgruppennr");
// Group rows (`Satznr` 0) are left out, so every row read here holds a rated sentence.
const QString SelectAllSentences =
    QStringLiteral("SELECT Satzgruppennr, Satznr, Satz, DuSatz FROM Kopfnotensaetze WHERE Satznr BETWEEN 1 AND 5 "
                   "ORDER BY Satzgruppennr");
// The weight is bound as a number, so no locale can put a comma into it.
const QString UpdateWeight = QStringLiteral("UPDATE Kopfnotensaetze SET Gewicht = ? where Satzgruppennr = ? and "
                                            "Kategorie = ? and Unterkategorie = ? and Satznr = 0");
// The placeholders run in the same order as in UpdateWeight, so `update` binds both statements
// alike.
const QString UpdateText = QStringLiteral("UPDATE Kopfnotensaetze SET Satz = ? where Satzgruppennr = ? and "
                                          "Kategorie = ? and Unterkategorie = ? and Satznr = 0");

} // namespace

KopfnotenQueries::KopfnotenQueries(SentenceDatabase &db, UiServices &ui, FailureReport report)
    : m_db(db), m_ui(ui), m_report(std::move(report))
{}

QString KopfnotenQueries::GetKopfnotenMainCats()
{
    const auto rows = m_db.SQLSelect(SelectMainCats);
    return rows ? QueryValues::lines(*rows, QStringLiteral("Kategorie")) : QString();
}

QString KopfnotenQueries::GetKopfnotenSubCats(const QString &mainCat)
{
    const auto rows = m_db.SQLSelect(SelectSubCats, {mainCat});
    return rows ? QueryValues::lines(*rows, QStringLiteral("Unterkategorie")) : QString();
}

QHash<QString, QString> KopfnotenQueries::GetKopfnotenSubCatsOfAll()
{
    QHash<QString, QString> subCats;
    const auto rows = m_db.SQLSelect(SelectAllSubCats);
    if (!rows)
        return subCats;
    // Each sub-category once per main category, where its first group row
    // puts it, as the select of one main category lists them.
    QHash<QString, QStringList> lists;
    // Rows come ordered by group number, so each list keeps the order of first appearance;
    // `lists[...]` creates the list for a new main category.
    for (qsizetype row = 0; row < rows->RowCount(); ++row) {
        QStringList &list = lists[rows->text(row, QStringLiteral("Kategorie"))];
        const QString subCat = rows->text(row, QStringLiteral("Unterkategorie"));
        if (!list.contains(subCat))
            list.append(subCat);
    }
    for (auto it = lists.cbegin(); it != lists.cend(); ++it)
        subCats.insert(it.key(), it.value().join(QueryTexts::EndOfLine));
    return subCats;
}

std::optional<RecordSet> KopfnotenQueries::GetKopfnotenCriteria()
{
    return m_db.SQLSelect(SelectCriteria);
}

QHash<QString, QString> KopfnotenQueries::getKopfnotenSentences(bool du)
{
    QHash<QString, QString> sentences;
    const auto rows = m_db.SQLSelect(SelectAllSentences);
    if (!rows)
        return sentences;
    const QString column = du ? QStringLiteral("DuSatz") : QStringLiteral("Satz");
    for (qsizetype row = 0; row < rows->RowCount(); ++row) {
        // Satznr n holds the sentence for the rating 6 - n.
        const qint64 rating = 6 - rows->value(row, QStringLiteral("Satznr")).toLongLong();
        // For example, group "12" with `Satznr` 1 gives rating 5 and the key "12/5".
        const QString key = sentenceKey(rows->text(row, QStringLiteral("Satzgruppennr")), rating);
        // Keeping the first row read matches getKopfnotenSentence, which takes row 0 of the same
        // ordering.
        if (!sentences.contains(key))
            sentences.insert(key, rows->text(row, column));
    }
    return sentences;
}

QString KopfnotenQueries::sentenceKey(const QString &sgn, qint64 rating)
{
    return sgn + u'/' + QString::number(rating);
}

QString KopfnotenQueries::getKopfnotenSentence(const QString &sgn, qint64 rating, bool /*male*/, bool du)
{
    // rowForRating maps rating 2 to `Satznr` 4, and 0 or less to the group row, whose `Satz` is
    // the criterion text.
    const auto rows = m_db.SQLSelect(SelectSentence, {sgn, rowForRating(rating)});
    // An empty result gives the empty text instead of reading row 0 of no rows.
    if (!rows || rows->isEmpty())
        return {};
    return rows->text(0, du ? QStringLiteral("DuSatz") : QStringLiteral("Satz"));
}

bool KopfnotenQueries::PutGewicht2SGN(const QString &mainCat, const QString &subCat, const QString &sgn, double weight)
{
    return update(UpdateWeight, weight, mainCat, subCat, sgn, QueryTexts::WeightUpdateFailed);
}

bool KopfnotenQueries::PutSatz2SGN(const QString &mainCat, const QString &subCat, const QString &sgn,
                                   const QString &text)
{
    return update(UpdateText, text, mainCat, subCat, sgn, QueryTexts::GroupTextUpdateFailed);
}

bool KopfnotenQueries::update(const QString &sql, const QVariant &value, const QString &mainCat, const QString &subCat,
                              const QString &sgn, const QString &failureText)
{
    // The binding order (value, group number, main category, sub-category) must follow the
    // placeholders of both update statements.
    if (m_db.SQLExecute(sql, {value, sgn, mainCat, subCat}))
        return true;
    MessageDialogRequest request;
    request.message = QueryTexts::ErrorMessage;
    // The error code follows the failure text directly, with no separator.
    request.explanation = failureText + QString::number(m_db.ErrorCode());
    request.actionCaption = QueryTexts::OKButton;
    // A stored report takes the message where no modal dialog may open now; otherwise the dialog
    // is shown at once.
    if (m_report)
        m_report(request);
    else
        m_ui.showMessageDialog(request);
    return false;
}
