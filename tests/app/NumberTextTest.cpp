/*
 * Table tests for leadingNumber and leadingInteger. Both read only the number a text starts with
 * and give 0 when there is none. leadingInteger truncates toward zero and clamps huge values to
 * the qint64 limits.
 */
#include "app/NumberText.h"

#include <gtest/gtest.h>

#include <limits>

TEST(NumberText, ReadsTheNumberAtTheStartOfAText)
{
    struct Case {
        const char *text;
        double number;
        qint64 integer;
    };
    // An exponent is not read ("1e30" gives 1), and a comma ends the number ("1,5" gives 1).
    const Case cases[] = {
        {"12abc", 12, 12}, {"3.9", 3.9, 3}, {"", 0, 0},           {"abc", 0, 0}, {"-7.5x", -7.5, -7},
        {"  42", 42, 42},  {".5", 0.5, 0},  {"7.", 7, 7},         {"+3", 3, 3},  {"1e30", 1, 1},
        {"1,5", 1, 1},     {"-", 0, 0},     {"11.5.5", 11.5, 11},
    };
    for (const Case &c : cases) {
        EXPECT_DOUBLE_EQ(leadingNumber(QString::fromUtf8(c.text)), c.number) << c.text;
        EXPECT_EQ(leadingInteger(QString::fromUtf8(c.text)), c.integer) << c.text;
    }
}

TEST(NumberText, HugeNumbersAreClampedInsteadOfOverflowing)
{
    EXPECT_EQ(leadingInteger(QStringLiteral("99999999999999999999999999")), std::numeric_limits<qint64>::max());
    EXPECT_EQ(leadingInteger(QStringLiteral("-99999999999999999999999999")), std::numeric_limits<qint64>::min());
}
