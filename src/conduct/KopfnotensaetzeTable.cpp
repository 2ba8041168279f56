#include "conduct/KopfnotensaetzeTable.h"

#include "app/NumberText.h"
#include "conduct/Schueler.h"
#include "phrasing/KopfnotenQueries.h"
#include "phrasing/SentenceDatabase.h"

namespace {

constexpr double HeaderWeight = 1.0;
constexpr double Unrated = 0.0;

} // namespace

bool initKopfnotensaetzeTable(Schueler &s)
{
    if (!s.database())
        return false;
    const std::optional<RecordSet> criteria = KopfnotenQueries(*s.database(), s.ui()).GetKopfnotenCriteria();
    if (!criteria)
        return false;
    qint64 id = 0;
    QString lastMain;
    QString lastSub;
    for (qsizetype i = 0; i < criteria->RowCount(); ++i) {
        const QString mainCat = criteria->text(i, QStringLiteral("Kategorie"));
        const QString subCat = criteria->text(i, QStringLiteral("Unterkategorie"));
        if (mainCat != lastMain)
            s.AddKNTableRow(++id, mainCat, QString(), QString(), QString(), HeaderWeight, Unrated, false);
        // A new main category that begins with the sub-category name its
        // predecessor ended with gets a header of its own, so that its
        // sub-category is never mistaken for the other's.
        if (subCat != lastSub || (mainCat != lastMain && !subCat.isEmpty()))
            s.AddKNTableRow(++id, mainCat, subCat, QString(), QString(), HeaderWeight, Unrated, false);
        lastMain = mainCat;
        lastSub = subCat;
        // Weights are stored numbers; text that does not start with one reads
        // as 0, whatever the user's locale.
        s.AddKNTableRow(++id, mainCat, subCat, criteria->text(i, QStringLiteral("Satzgruppennr")),
                        criteria->text(i, QStringLiteral("Satz")),
                        leadingNumber(criteria->text(i, QStringLiteral("Gewicht"))), Unrated,
                        criteria->text(i, QStringLiteral("Aenderbar")) == QStringLiteral("1"));
    }
    return true;
}
