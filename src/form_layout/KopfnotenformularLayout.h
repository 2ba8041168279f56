#pragma once

#include <QString>

class ControlSets;
class QWidget;

namespace KopfnotenformularTexts {
inline const QString Title = QStringLiteral("Beurteilungsbogen für:");
} // namespace KopfnotenformularTexts

// The on-screen conduct-grade sheet of the hidden form window: a title line,
// two columns each headed by a main category's name and result bar, and six
// criteria blocks on canvases with the backdrop RasterKopfnotenformular1.
// Block b (1 to 6) shows sub-category j (1 to 3) of main category i (1 or 2),
// b = (i - 1) * 3 + j, with nine criterion rows 0 to 8.
namespace KopfnotenformularLayout {

// The fifteen construction steps, run in order by CreateControls.
constexpr int ConstructionSteps = 15;

// Builds the 438 controls into `window` and registers each in `controls`,
// step after step in their fixed order. Each control's "TabIndex" property is
// its place among its parent's children, its "Index" property its member
// index (ControlSets::NoIndex for a single control).
void CreateControls(QWidget *window, ControlSets &controls);
// One of the construction steps 0 to 14.
void CreateControlsStep(int step, QWidget *window, ControlSets &controls);
// Gives every control its initial content again: the texts of the layout
// ("-" in titles, criterion texts and weight cells, nothing in rating cells
// and the name label) and no result on the bars.
void ResetContents(const ControlSets &controls);

// The block of sub-category j of main category i; 0 when the form has none.
int block(int mainCat, int subCat);

// Names of a block's control sets.
QString textSet(int block);               // member 0 the title, k the criterion k
QString weightSet(int block);             // member r in row r
QString ratingSet(int block, int rating); // rating 1 ("--") to 5 ("++"); "" for another rating
QString canvas(int block);

inline const QString StaticText1 = QStringLiteral("StaticText1");
inline const QString NameStaticText = QStringLiteral("NameStaticText");
inline const QString MainCat_StaticText = QStringLiteral("MainCat_StaticText"); // member i - 1
inline const QString KNRatingBarMain = QStringLiteral("KNRatingBarMain");       // member i - 1
inline const QString KNRatingBarCanvas1 = QStringLiteral("KNRatingBarCanvas1"); // member b - 1

} // namespace KopfnotenformularLayout
