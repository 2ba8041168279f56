/*
 * Builds the conduct-grade sentence database in the temporary directory, hands it to the App, then
 * creates Anna on that database with a Kopfnoten table and gives her five ratings. The database
 * has to exist before the Schueler is created, because the Schueler receives it in its
 * constructor.
 */
#include "SheetFixture.h"

#include "../conduct/ConductFixture.h"
#include "conduct/KopfnotensaetzeTable.h"

void SheetTest::SetUp()
{
    using namespace ConductFixture;
    app->pSentenceDB = build(dir.path(), ui);
    anna = std::make_unique<Schueler>(nullptr, ui, app->pSentenceDB);
    ASSERT_TRUE(initKopfnotensaetzeTable(*anna));
    anna->vorname = QStringLiteral("Anna");
    anna->name = QStringLiteral("Muster");
    anna->setRating(Arbeit, Sorgfalt, QStringLiteral("1"), 5);
    // A second rating on the same sub-category, stored under a different group.
    anna->setRating(Arbeit, Sorgfalt, QStringLiteral("2"), 1);
    anna->setRating(Arbeit, Selbst, QStringLiteral("3"), 3);
    anna->setRating(Sozial, Koop, QStringLiteral("6"), 2);
    anna->setRating(Sozial, Koop, QStringLiteral("7"), 4);
}
