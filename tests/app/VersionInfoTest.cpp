/*
 * Checks VersionInfo two ways. The default object must carry the running program's fixed numbers.
 * An object built from five texts keeps the long and short texts as given and takes only the
 * leading integer of each number text.
 */
#include "app/VersionInfo.h"

#include <gtest/gtest.h>

TEST(VersionInfo, DescribesTheRunningProgram)
{
    const VersionInfo running;
    EXPECT_EQ(running.pShortVersion, u"11.5.5");
    EXPECT_TRUE(running.pLongVersion.startsWith(u"11.5.5")) << running.pLongVersion.toStdString();
    EXPECT_EQ(running.pMajorVersion, 11);
    EXPECT_EQ(running.pMinorVersion, 5);
    EXPECT_EQ(running.pBugFixVersion, 5);
    EXPECT_EQ(running.pNonReleaseVersion, 70);
}

TEST(VersionInfo, BuiltFromTextsReadsTheLeadingNumbers)
{
    struct Case {
        const char *longVersion, *major, *minor, *bugFix, *shortVersion;
        qint64 expectedMajor, expectedMinor, expectedBugFix;
    };
    // "13.9" reads as 13, "x1" as 0 and "-2.7" as -2: a sign and the digits up to the first
    // non-digit, or 0 when no digit leads. Empty texts read 0 as well.
    const Case cases[] = {
        {"11.5.5", "11", "5", "5", "11.5.5", 11, 5, 5},
        {"12", "12", "", "", "12", 12, 0, 0},
        {"13.0b2 beta", "13.9", "x1", "-2.7", "13.0b2", 13, 0, -2},
    };
    for (const Case &c : cases) {
        const VersionInfo v(QString::fromUtf8(c.longVersion), QString::fromUtf8(c.major), QString::fromUtf8(c.minor),
                            QString::fromUtf8(c.bugFix), QString::fromUtf8(c.shortVersion));
        SCOPED_TRACE(c.longVersion);
        EXPECT_EQ(v.pLongVersion, QString::fromUtf8(c.longVersion));
        EXPECT_EQ(v.pShortVersion, QString::fromUtf8(c.shortVersion));
        EXPECT_EQ(v.pMajorVersion, c.expectedMajor);
        EXPECT_EQ(v.pMinorVersion, c.expectedMinor);
        EXPECT_EQ(v.pBugFixVersion, c.expectedBugFix);
        EXPECT_EQ(v.pNonReleaseVersion, 0);
    }
}
