// The requests to the companion program: with no inter-application events on
// this platform, each takes the path it has for a target that is not there.
#include "CommandFixture.h"

#include "app/AppleEvent.h"

// Each set replaces the previous direct parameter, so the text read back is the second value
// alone. No event leaves the program on this platform, so Send reports failure and the reply stays
// empty.
TEST(AppleEventTest, CarriesItsFieldsAndIsNeverDelivered)
{
    AppleEvent event(QStringLiteral("KVap"), QStringLiteral("GetS"), QStringLiteral("KVap"));
    event.setDirectParameter(qint64(3));
    EXPECT_EQ(event.directParameter().toLongLong(), 3);
    event.setDirectParameter(QStringLiteral("Fleiß,2"));
    EXPECT_EQ(event.directParameter().toString(), u"Fleiß,2");
    EXPECT_FALSE(event.Send());
    EXPECT_EQ(event.ReplyString(), u"");
}

TEST_F(CommandTest, CompanionRequestsTakeTheirNotDeliveredPaths)
{
    const QString notRunningHeader = QStringLiteral("Kelvaro nicht gefunden");
    const QString notRunningText = QStringLiteral("Bitte starten Sie zuerst den Kelvaro und danach den VI Dudorerad");

    QString reply = QStringLiteral("alt");
    EXPECT_EQ(app->SendSimpleAE(QStringLiteral("KVap"), QStringLiteral("GtPt"), QStringLiteral("KVap"), reply), -1);
    EXPECT_EQ(reply, u"");

    app->pKVCategories = QStringLiteral("vorher");
    EXPECT_EQ(app->GetCategoriesFromKV5(), -1);
    EXPECT_EQ(app->pKVCategories, u"");

    QString part = QStringLiteral("3");
    // KVGetProgPart fails with -1 and leaves its argument untouched, whereas SendSimpleAE and
    // GetCategoriesFromKV5 empty the string they fill.
    EXPECT_EQ(app->KVGetProgPart(part), -1);
    EXPECT_EQ(part, u"3") << "left as it was";
    // The three calls above fail without any message box or OK dialog. The dialogs counted further
    // down therefore come only from the later calls.
    EXPECT_TRUE(ui.msgBoxes.isEmpty());
    EXPECT_TRUE(ui.okDialogs.isEmpty());

    // One attempt, reported, then the collected (unchanged) list is shown.
    app->pKVCategories = QStringLiteral("Liste");
    // GetCategoriesFromKV4 still returns 0 although the send failed. It reports the failure in one
    // message box, then shows whatever pKVCategories already held.
    EXPECT_EQ(app->GetCategoriesFromKV4(), 0);
    EXPECT_EQ(ui.msgBoxes, QStringList({"The AppleEvent could not be sent.", "Liste"}));

    EXPECT_EQ(app->KV5_GetSentences2Category(QStringLiteral("Fleiß"), 2), u"");
    EXPECT_EQ(app->KV5SwitchProgPart(4), -1);
    // One not-running dialog from KV5_GetSentences2Category and one from KV5SwitchProgPart. Both
    // use an empty caption, so the box shows its own button text.
    ASSERT_EQ(ui.okDialogs.size(), 2);
    for (const auto &dialog : ui.okDialogs) {
        EXPECT_EQ(dialog.header, notRunningHeader);
        EXPECT_EQ(dialog.text, notRunningText);
        EXPECT_EQ(dialog.caption, u"") << "the box's own OK";
    }

    EXPECT_EQ(app->LaunchKV(), 0);
    EXPECT_TRUE(ui.openedUrls.isEmpty()) << "no companion beside the program";
}
