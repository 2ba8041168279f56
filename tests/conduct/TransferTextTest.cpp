// The text handed over for rows of the criteria list.
#include "conduct/TransferText.h"

#include <QMap>

#include <gtest/gtest.h>

namespace {

// Stored sentences by group and rating, in both forms.
QString storedSentence(const QString &sgn, qint64 rating, bool, bool du)
{
    // Keys are "group/rating". "#male/female#" picks one form by sex and "_" stands for the first
    // name. The key "3/1" is stored empty, and "4/2" opens an alternative that never closes.
    static const QMap<QString, QString> normal = {
        {QStringLiteral("1/5"), QStringLiteral("#Er/Sie# arbeitet stets sorgfältig; _ ist zuverlässig.")},
        {QStringLiteral("2/3"), QStringLiteral("_s Hefte sind meist ordentlich.")},
        {QStringLiteral("3/1"), QString()},
        {QStringLiteral("4/2"), QStringLiteral("#Er/Sie vergisst oft etwas.")},
    };
    // The Du form has just two keys, and "2/3" is stored empty.
    static const QMap<QString, QString> duForm = {
        {QStringLiteral("1/5"), QStringLiteral("Du arbeitest stets #sorgfältig/gründlich#, _.")},
        {QStringLiteral("2/3"), QString()},
    };
    // For example, group "1" with rating 5 gives "1/5". A key not in the map gives an empty
    // QString from value().
    const QString key = sgn + u'/' + QString::number(rating);
    return (du ? duForm : normal).value(key);
}

QString row(const QList<TransferCriterion> &criteria, bool male, const QString &name, bool du = false)
{
    return TransferText::rowText(criteria, male, name, du, storedSentence);
}

} // namespace

TEST(TransferTextTest, ARowHandsOverTheSentencesOfItsRatedTakenOverCriteria)
{
    struct Case {
        const char *what;
        QList<TransferCriterion> criteria;
        bool male;
        QString name;
        bool du;
        QString expected;
    };
    // Each criterion is a group number, a rating, and whether it is taken over.
    const TransferCriterion best{QStringLiteral("1"), 5, true};
    const TransferCriterion middle{QStringLiteral("2"), 3, true};
    // A name ending in s takes an apostrophe for "_s" ("Jonas'"); other names just take the "s"
    // ("Leas"). A Du sentence is handed over with neither alternatives nor placeholder replaced.
    // Each handed-over sentence is followed by a blank.
    const Case cases[] = {
        {"male form and first name, the sentence's blank after it",
         {best},
         true,
         QStringLiteral("Max"),
         false,
         QStringLiteral("Er arbeitet stets sorgfältig; Max ist zuverlässig. ")},
        {"female form",
         {best},
         false,
         QStringLiteral("Lea"),
         false,
         QStringLiteral("Sie arbeitet stets sorgfältig; Lea ist zuverlässig. ")},
        {"in group order, a genitive for a name in s",
         {best, middle},
         true,
         QStringLiteral("Jonas"),
         false,
         QStringLiteral("Er arbeitet stets sorgfältig; Jonas ist zuverlässig. Jonas' Hefte sind meist ordentlich. ")},
        {"an empty first name leaves the placeholder",
         {middle},
         true,
         QString(),
         false,
         QStringLiteral("_s Hefte sind meist ordentlich. ")},
        {"Du form exactly as stored",
         {best},
         true,
         QStringLiteral("Max"),
         true,
         QStringLiteral("Du arbeitest stets #sorgfältig/gründlich#, _. ")},
        {"an empty Du sentence adds nothing, no fallback", {middle}, true, QStringLiteral("Max"), true, QString()},
        {"not rated", {{QStringLiteral("1"), 0, true}}, true, QStringLiteral("Max"), false, QString()},
        {"take-over cleared", {{QStringLiteral("1"), 5, false}}, true, QStringLiteral("Max"), false, QString()},
        {"an empty stored sentence adds not even its blank",
         {{QStringLiteral("3"), 1, true}, middle},
         false,
         QStringLiteral("Lea"),
         false,
         QStringLiteral("Leas Hefte sind meist ordentlich. ")},
        {"an unclosed alternative drops the rest of the row",
         {{QStringLiteral("4"), 2, true}, middle},
         true,
         QStringLiteral("Max"),
         false,
         QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(row(c.criteria, c.male, c.name, c.du), c.expected) << c.what;
}

TEST(TransferTextTest, SelectedRowsAreJoinedEachWithABlank)
{
    // The unclosed alternative makes this row empty.
    const QString unclosed = row({{QStringLiteral("4"), 2, true}}, true, QStringLiteral("Max"));
    const QString rated = row({{QStringLiteral("2"), 3, true}}, true, QStringLiteral("Max"));
    // Every row text, even an empty one, is followed by one blank, so an empty row and then the
    // rated row give a leading blank and two at the end.
    EXPECT_EQ(TransferText::selectedRowsText({unclosed, rated}), u" Maxs Hefte sind meist ordentlich.  ")
        << "an unclosed alternative in one row leaves the next row whole";
    EXPECT_EQ(TransferText::selectedRowsText({QString()}), u" ") << "an unrated row still gets its blank";
    // With no rows selected there is no blank at all.
    EXPECT_EQ(TransferText::selectedRowsText({}), QString());
}
