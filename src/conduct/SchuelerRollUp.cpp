// The roll-up of criterion ratings into category results.
#include "conduct/ConductTexts.h"
#include "conduct/Schueler.h"

#include "app/UiServices.h"

#include <QList>
#include <QStringTokenizer>

#include <algorithm>
#include <cmath>

namespace {

// A value that takes part in a mean: above 0 and a real number. Ratings of 0
// or less mean "not rated"; a weight of 0 or less (only a damaged catalogue
// holds one) leaves its criterion out instead of turning the mean upside down.
bool counts(double value)
{
    return value > 0.0 && std::isfinite(value);
}

// A criterion's rating with the weight it counts with.
struct WeightedRating {
    double rating;
    double weight;
};

// The weighted mean of counting ratings, which lies between the smallest and
// the largest of them whatever the weights. The weights are scaled by the
// power of two that brings the largest below 1 before anything is summed:
// no product or sum can then overflow, however large the weights another
// tool has written, and as a power of two changes no digit of a weight,
// ordinary weights give the very mean they gave unscaled. A weight that
// vanishes against the largest would not have moved the mean.
double weightedMean(const QList<WeightedRating> &ratings)
{
    double largestWeight = 0.0;
    double lowest = ratings.first().rating;
    double highest = lowest;
    for (const WeightedRating &r : ratings) {
        largestWeight = std::max(largestWeight, r.weight);
        lowest = std::min(lowest, r.rating);
        highest = std::max(highest, r.rating);
    }
    int exponent = 0;
    std::frexp(largestWeight, &exponent);
    double weightedSum = 0.0;
    double weights = 0.0;
    for (const WeightedRating &r : ratings) {
        const double weight = std::ldexp(r.weight, -exponent);
        weightedSum += r.rating * weight;
        weights += weight;
    }
    // Rounding may leave the quotient a hair beyond the ratings it averages.
    return std::clamp(weightedSum / weights, lowest, highest);
}

} // namespace

void Schueler::setRating(const QString &mainCat, const QString &subCat, const QString &sgn, double x)
{
    KNTableRow *r = row(mainCat, subCat, sgn);
    if (!r)
        return;
    r->rating = x;
    setOwnerDirty(true);
    if (!sgn.isEmpty() && !subCat.isEmpty())
        calcRating(mainCat, subCat);
    else if (sgn.isEmpty() && !subCat.isEmpty())
        calcRating(mainCat, QString());
}

void Schueler::calcRating(const QString &mainCat, const QString &subCat)
{
    // Only a catalogue row without a main category leads here; say so and
    // compute what can be computed.
    if (mainCat.isEmpty())
        m_ui.msgBox(ConductTexts::CalcRatingWithoutMainCat);
    if (subCat.isEmpty())
        recomputeMainCategory(mainCat);
    else
        recomputeSubCategory(mainCat, subCat);
}

void Schueler::recomputeSubCategory(const QString &mainCat, const QString &subCat)
{
    QList<WeightedRating> rated;
    const QString groups = getSGNs2Cat(mainCat, subCat);
    for (const QStringView group : QStringTokenizer(groups, ConductTexts::KeySeparator, Qt::SkipEmptyParts)) {
        const QString sgn = group.toString();
        const double rating = getRating(mainCat, subCat, sgn);
        const double weight = getGewicht(mainCat, subCat, sgn);
        if (counts(rating) && counts(weight))
            rated.append({rating, weight});
    }
    // The weighted mean on the rating scale 1..5 mapped onto the result scale 1..4.
    const double result = rated.isEmpty() ? 0.0 : 1.0 + (weightedMean(rated) - 1.0) * 3.0 / 4.0;
    // Storing the result recomputes the main category; a second run would
    // only repeat the same values, once more for every sub-category.
    setRating(mainCat, subCat, QString(), result);
    setOwnerListCellRating(mainCat, subCat, result);
}

void Schueler::recomputeMainCategory(const QString &mainCat)
{
    // The running mean is stored and shown after every sub-category, so the
    // window sees each step; the value after the last one stands.
    double sum = 0.0;
    double rated = 0.0;
    double mean = 0.0;
    const QString subCats = getSubCats2MainCat(mainCat);
    for (const QStringView subCat : QStringTokenizer(subCats, ConductTexts::KeySeparator, Qt::SkipEmptyParts)) {
        const double result = getRating(mainCat, subCat.toString(), QString());
        if (counts(result)) {
            sum += result;
            rated += 1.0;
        }
        if (rated > 0.0)
            mean = sum / rated;
        setRating(mainCat, QString(), QString(), mean);
        setOwnerListCellRating(mainCat, QString(), mean);
    }
}
