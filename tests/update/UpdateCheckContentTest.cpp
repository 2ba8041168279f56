/*
 * Tests UpdateCheckContent::make, which turns three optional versions (the latest release, the
 * oldest version that updates free, and the running one) plus a download address into a verdict,
 * the two version texts, a message and the address to offer. A helper builds VersionInfo values
 * from dotted text. Expected messages are assembled from the UpdateTexts lines, each ending in a
 * line break. The cases show three rules: versions compare part by part as numbers, an address is
 * offered only for a free update and only when it is a web address, and any missing version gives
 * no information with every text empty.
 */
#include "update/UpdateCheckContent.h"
#include "update/UpdateTexts.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

using Verdict = UpdateCheckContent::Verdict;

VersionInfo version(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    return VersionInfo(text, parts.value(0), parts.value(1), parts.value(2), text);
}

const QString Eol = QStringLiteral("\n");
// The message for a free update with an acceptable address: three lines.
const QString FreeWithAddress =
    UpdateTexts::NewerVersion + Eol + UpdateTexts::FreeUpdateLine + Eol + UpdateTexts::DownloadLine + Eol;
const QString Paid =
    UpdateTexts::NewerVersion + Eol + UpdateTexts::PaidUpdateLine + Eol + UpdateTexts::MoreInfoLine + Eol;

// With 11.5.5 running, latest 11.6.0 is paid from 11.5.6, because that is above the running
// version, but free from 11.5.4.
TEST(UpdateCheckContentTest, ComparesVersionsAsNumbers)
{
    const VersionInfo current = version(QStringLiteral("11.5.5"));
    struct Case {
        const char *latest;
        const char *updateFrom;
        Verdict verdict;
    } const cases[] = {
        {"100.0.0", "11.0.0", Verdict::FreeUpdate}, // a part above 99 is still a number
        {"11.10.0", "11.0.0", Verdict::FreeUpdate},
        {"11.5.10", "11.5.5", Verdict::FreeUpdate},
        {"11.6.0.2", "11.0.0", Verdict::FreeUpdate},
        {"11.5.5.9", "11.0.0", Verdict::NoNewerVersion}, // a fourth part counts for nothing
        {"9.99.99", "9.0.0", Verdict::NoNewerVersion},
        {"11.6.0", "11.5.6", Verdict::PaidUpdate},
        {"11.6.0", "100.0.0", Verdict::PaidUpdate},
        {"11.6.0", "11.5.4", Verdict::FreeUpdate},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.latest) + " from " + c.updateFrom);
        const VersionInfo latest = version(QString::fromLatin1(c.latest));
        const VersionInfo updateFrom = version(QString::fromLatin1(c.updateFrom));
        // The address is a valid web address, so only the versions decide the verdict here.
        const auto content =
            UpdateCheckContent::make(&latest, &updateFrom, &current, QStringLiteral("http://dl.quorvel.example/k"));
        EXPECT_EQ(content.verdict, c.verdict);
        // The version texts are shown as written, even with a fourth part.
        EXPECT_EQ(content.latestVersionText, QString::fromLatin1(c.latest));
        EXPECT_EQ(content.appVersionText, QStringLiteral("11.5.5"));
    }
}

TEST(UpdateCheckContentTest, OffersOnlyWebAddressesForAFreeUpdate)
{
    const VersionInfo current = version(QStringLiteral("11.5.5"));
    const VersionInfo latest = version(QStringLiteral("11.6.0"));
    const VersionInfo from = version(QStringLiteral("11.0.0"));
    // An update-from version above the running one makes the update paid.
    const VersionInfo paidFrom = version(QStringLiteral("11.6.0"));
    struct Case {
        const VersionInfo *updateFrom;
        const char *address;
        const char *offered;
        QString message;
    } const cases[] = {
        {&from, "http://dl.quorvel.example/k.tar.gz", "http://dl.quorvel.example/k.tar.gz", FreeWithAddress},
        {&from, "HTTPS://dl.quorvel.example/k", "HTTPS://dl.quorvel.example/k", FreeWithAddress},
        {&from, "", "", UpdateTexts::NewerVersion + Eol},
        {&from, "file:///etc/passwd", "", UpdateTexts::NewerVersion + Eol},
        {&from, "javascript:alert(1)", "", UpdateTexts::NewerVersion + Eol},
        {&from, "smb://server/share", "", UpdateTexts::NewerVersion + Eol},
        {&from, "http://", "", UpdateTexts::NewerVersion + Eol},
        {&from, "dl.quorvel.example/k", "", UpdateTexts::NewerVersion + Eol},
        {&paidFrom, "http://dl.quorvel.example/k", "", Paid}, // a paid update offers no download
    };
    // The scheme is accepted whatever its letter case. An address with a scheme but no host, one
    // with no scheme, or one with another scheme is refused. A refused address leaves only the
    // newer-version line.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.address);
        const auto content = UpdateCheckContent::make(&latest, c.updateFrom, &current, QString::fromLatin1(c.address));
        EXPECT_EQ(content.downloadUrl, QString::fromLatin1(c.offered));
        EXPECT_EQ(content.message, c.message);
    }
}

// Each of the three versions is missing in turn, while the address stays valid.
TEST(UpdateCheckContentTest, AMissingVersionGivesNoInformation)
{
    const VersionInfo some = version(QStringLiteral("11.6.0"));
    const VersionInfo *const none = nullptr;
    for (const auto &[latest, updateFrom, current] :
         {std::tuple{none, &some, &some}, std::tuple{&some, none, &some}, std::tuple{&some, &some, none}}) {
        const auto content = UpdateCheckContent::make(latest, updateFrom, current, QStringLiteral("http://x/y"));
        EXPECT_EQ(content.verdict, Verdict::NoInformation);
        EXPECT_EQ(content.message, UpdateTexts::NoInformation + Eol);
        EXPECT_TRUE(content.appVersionText.isEmpty());
        EXPECT_TRUE(content.latestVersionText.isEmpty());
        EXPECT_TRUE(content.downloadUrl.isEmpty());
    }
}

// Checks the paid text itself: its last line ends with the web address and a line break.
TEST(UpdateCheckContentTest, ThePaidMessageEndsWithTheMakersWebAddress)
{
    EXPECT_TRUE(Paid.endsWith(QStringLiteral(" www.quorvel.example\n")));
}

} // namespace
