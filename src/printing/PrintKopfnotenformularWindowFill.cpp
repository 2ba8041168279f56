// The on-screen form fill of the conduct-grade form window.
#include "printing/PrintKopfnotenformularWindow.h"

#include "conduct/Schueler.h"
#include "conduct/WeightText.h"
#include "form_layout/KopfnotenformularLayout.h"
#include "printing/KNFormText.h"
#include "printing/KNRatingBarCanvas.h"

#include <QLabel>

namespace Form = KopfnotenformularLayout;

namespace {

constexpr qsizetype FormMainCategories = 2;
constexpr qsizetype FormSubCategories = 3;
constexpr qsizetype FormCriteria = 9;
constexpr qint64 ResultSegments = 4;
const QString Mark = QStringLiteral("X");

// A blank form leaves the bar's value untouched and only sets the segment count, which shows at
// the next paint since setMax does not repaint.
void showResult(KNRatingBarCanvas *bar, bool filled, double result)
{
    if (filled)
        bar->setValue(result);
    bar->setMax(ResultSegments);
}

} // namespace

void PrintKopfnotenformularWindow::FillForm_depreciated(const Schueler *s, bool filled)
{
    // Without a student only the name is cleared; the rest of the form keeps what it showed.
    if (!s) {
        NameStaticText()->setText(QString());
        return;
    }
    // Cleared first, so a student with fewer categories or criteria than the last leaves none of
    // the last one's text.
    Form::ResetContents(m_controls);
    if (filled)
        NameStaticText()->setText(s->vorname + ConductSheetTexts::NameSeparator + s->name);

    const QStringList mainCats = ConductSheet::MainCategories();
    // Indices run from 1 as Form::block and MarkRatingBox expect: i = 2, j = 3 gives block 6.
    for (qsizetype i = 1; i <= qMin(mainCats.size(), FormMainCategories); ++i) {
        const QString &mainCat = mainCats.at(i - 1);
        MainCat_StaticText(int(i - 1))->setText(mainCat);
        // Empty sub-category and group ask for the main category's result.
        showResult(KNRatingBarMain(int(i - 1)), filled, s->getRating(mainCat, QString(), QString()));

        const QStringList subCats = ConductSheet::SubCategories(mainCat);
        for (qsizetype j = 1; j <= qMin(subCats.size(), FormSubCategories); ++j) {
            const QString &subCat = subCats.at(j - 1);
            const int b = Form::block(int(i), int(j));
            KNStaticText(b, 0)->setText(subCat);
            showResult(KNRatingBarCanvas1(b - 1), filled, s->getRating(mainCat, subCat, QString()));

            const QStringList groups = ConductSheet::Criteria(*s, mainCat, subCat);
            for (qsizetype k = 1; k <= qMin(groups.size(), FormCriteria); ++k) {
                const QString &sgn = groups.at(k - 1);
                KNStaticText(b, int(k))->setText(s->getSatz2SGN(sgn));
                // Weight rows start at 0 while k starts at 1.
                KNGewichtCol(b, int(k - 1))->setText(WeightText::format(s->getGewicht(mainCat, subCat, sgn)));
                if (filled)
                    MarkRatingBox(i, j, k, qint64(s->getRating(mainCat, subCat, sgn)));
            }
        }
    }
}

void PrintKopfnotenformularWindow::MarkRatingBox(qint64 i, qint64 j, qint64 k, qint64 rating)
{
    // k outside 1 to 9 has no row; for any other place or rating without a cell KNRating gives
    // nullptr and nothing is written.
    if (k < 1 || k > FormCriteria)
        return;
    if (QLabel *cell = KNRating(Form::block(int(i), int(j)), int(rating), int(k - 1)))
        cell->setText(Mark);
}
