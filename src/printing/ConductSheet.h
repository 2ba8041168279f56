#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

class Graphics;
class Schueler;

namespace ConductSheetTexts {
inline const QString Title = QStringLiteral("Beurteilungsbogen für: ");
inline const QString NameSeparator = QStringLiteral(" ");
inline const QString WeightHeader = QStringLiteral("G");
// The headers of the rating columns; field r - 1 heads the column of rating r.
inline const QString KNRatingLabels = QStringLiteral("--,-,o,+,++");
inline const QString Mark = QStringLiteral("X");
} // namespace ConductSheetTexts

// The printed conduct-grade sheet of one student: a landscape page per main
// category of the phrasing database (App().GetKopfnotenMainCats), titled
// "Beurteilungsbogen für: " and, on a filled sheet, the student's names; on
// it the main category's name and a table per sub-category of its criteria,
// with a weight column "G" and five rating columns "--" to "++". A filled
// sheet adds the category results as result bars and an "X" in the column of
// every rated criterion; a blank sheet is the form to fill in by hand and
// prints the weights only. Units are points; every size derives from the
// row height 15. Weights read as in the conduct-grade window's list, every
// weight the teacher can type whole; long category names and criteria are
// shortened alike on both sheets, a criterion so that it ends before the
// weight column. A main category whose tables do not fit on one page goes
// on over as many pages as it needs.
namespace ConductSheet {

enum class Titles {
    EveryPage,     // the title at the top left of every page
    FirstPageOnly, // the title once, centred over the left half of the first page
};

// The pages of the sheet. Nothing is drawn when the database has no main
// categories, unless the title goes on the first page only; a page break
// separates the main categories.
void PrintPages(Graphics &g, const Schueler &s, bool filled, Titles titles = Titles::EveryPage);

// What the sheet lists, shared with the on-screen form: the main categories
// of the database, the sub-categories of one, and the group numbers of a
// sub-category's criteria in the student's table (none for a sub-category
// without criteria).
QStringList MainCategories();
QStringList SubCategories(const QString &mainCat);
QStringList Criteria(const Schueler &s, const QString &mainCat, const QString &subCat);

// The table of one sub-category with its top left corner at (x, y), w wide,
// rows h high: the sub-category's name (and, filled, its result bar) and the
// column headers in the first row, a row per criterion below.
void PrintSubTable(Graphics &g, qint64 x, qint64 y, qint64 w, qint64 h, const Schueler &s, const QString &mainCat,
                   const QString &subCat, bool filled);

} // namespace ConductSheet
