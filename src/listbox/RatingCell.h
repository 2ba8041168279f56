#pragma once

#include "listbox/CustomListboxCell.h"

#include <QString>

class Schueler;

// The rating of one criterion in the rating column of the criteria list:
// six segments side by side, the first for "not rated", the others for the
// ratings 1 to 5 ("--" to "++"). A click on a segment rates, and every new
// rating goes at once to the student record, which recomputes the results.
class RatingCell : public CustomListboxCell {
public:
    // Makes the cell with `rating` as it is (no clamping); tells nobody.
    // `notifyThis` is the student record told of rating changes (may be
    // null); it must outlive the cell, as the window's record does its rows.
    RatingCell(qint64 rating, const QString &mainCat, const QString &subCat, const QString &sgn, Schueler *notifyThis,
               CustomCellListbox *ownerListBox);

    // 0 = not rated, 1 to 5 = "--", "-", "o", "+", "++".
    double rating = 0;
    // The width of one segment at the last paint; 0 before the first.
    qint64 pSegmentWidth = 0;
    QString pMainCat;
    QString pSubCat;
    QString pSGN;
    Schueler *pNotifyThis = nullptr;
    CustomCellListbox *pOwnerListBox = nullptr;

    // Rates by the segment under x and takes the click.
    bool cellClick(int x, int y) override;
    void cellPaint(Graphics &g, const QSize &size, qint64 row) override;
    qint64 compareValue() const override;
    void setOwner(CustomCellListbox *) override {}
    // The label of the rating shown ("--" to "++"), or "nicht bewertet".
    QString accessibleText() const override;

    // Clamps x to 0..5, keeps it and hands it to the student record. Does not
    // repaint.
    void setRating(double x);
    double getRating() const { return rating; }
};
