#pragma once

#include "conduct/SchuelerOwner.h"
#include "phrasing/SentenceDatabase.h"

#include <QList>
#include <QString>

#include <memory>

class UiServices;

// The owner window's part, recorded: every dirty flag and every result the
// record hands to the list, in order.
class RecordingOwner : public SchuelerOwner {
public:
    struct Refresh {
        QString mainCat;
        QString subCat;
        double value = 0.0;
    };

    bool dirty = false;
    int dirtyCalls = 0;
    QList<Refresh> refreshes;

    void setDirty(bool b) override
    {
        dirty = b;
        ++dirtyCalls;
    }
    void refreshListCellRating(const QString &mainCat, const QString &subCat, double value) override
    {
        refreshes.append({mainCat, subCat, value});
    }
    void clear()
    {
        dirty = false;
        dirtyCalls = 0;
        refreshes.clear();
    }
};

// A small conduct-grade catalogue written through the program's own writers:
//
//   group  main category      sub-category        weight  editable  criterion text
//   1      Arbeitsverhalten   Sorgfalt            2       1         arbeitet sorgfältig
//   2      Arbeitsverhalten   Sorgfalt            1       0         führt Hefte ordentlich
//   3      Arbeitsverhalten   Selbstständigkeit   0.5     1         plant die Arbeit selbst
//   4      Arbeitsverhalten   Selbstständigkeit   1       1         holt sich Hilfe
//   5      Sozialverhalten    Selbstständigkeit   1       1         vertritt die eigene Meinung
//   6      Sozialverhalten    Kooperation         2       1         hält sich an's Vereinbarte
//   7      Sozialverhalten    Kooperation         0.5     1         hilft anderen
//
// Both main categories have a sub-category "Selbstständigkeit", the second
// one right after the first. Every group has its five sentence rows.
namespace ConductFixture {

inline const QString Arbeit = QStringLiteral("Arbeitsverhalten");
inline const QString Sozial = QStringLiteral("Sozialverhalten");
inline const QString Sorgfalt = QStringLiteral("Sorgfalt");
inline const QString Selbst = QStringLiteral("Selbstständigkeit");
inline const QString Koop = QStringLiteral("Kooperation");

// Creates the database file in `folder` and returns its open connection.
std::shared_ptr<SentenceDatabase> build(const QString &folder, UiServices &ui);

// A second connection to the same file: what the next run of the program reads.
std::shared_ptr<SentenceDatabase> reopen(const QString &path);

} // namespace ConductFixture
