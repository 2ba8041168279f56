/*
 * Drives three composition rules from one table of cases. KV_formSentence resolves #male/female#
 * alternatives and puts the first name in for the underscore. KV_getPart picks one side of a
 * single alternative. getSentences2NumList turns a list such as 12-2, 4-1 into stored sentence
 * lines. Only the number lists read the German fixture database, through SentenceTextQueries; the
 * other rules work on the text alone.
 */
#include "phrasing/SentenceComposer.h"

#include "PhrasingFixtures.h"
#include "phrasing/SentenceTextQueries.h"
#include "support/FakeUiServices.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// These are the marker texts the number-list cases expect for an item that finds no line. The Du
// reminder is added only when the Du form is set.
const QString Missing = QStringLiteral("Kein Formulierungsbaustein mit dieser Satznummer!");
const QString DuReminder = QStringLiteral("Sie haben bei den Voreinstellungen die Du-Form eingestellt!");

// Selects which of the three functions a case calls; fields a rule does not use stay at their
// defaults.
enum class Rule { Compose, Part, NumberList };

struct Case {
    const char *what;
    Rule rule;
    QString text;
    bool male;
    QString name; // Compose: the first name
    bool du;      // NumberList: the Du form is set
    QString expected;
};

// The number lists resolve against the German fixture at class level 5, where
// sentence 12 holds the lines "a", "b", "c" (no Du form) and sentence 4 the
// line "_ arbeitet ausdauernd." (Du form "Du arbeitest ausdauernd.").
const Case cases[] = {
    {"alternative, boy", Rule::Compose, QStringLiteral("#Er/Sie# arbeitet sorgfältig."), true, QString(), false,
     QStringLiteral("Er arbeitet sorgfältig.")},
    {"alternative, girl", Rule::Compose, QStringLiteral("#Er/Sie# arbeitet sorgfältig."), false, QString(), false,
     QStringLiteral("Sie arbeitet sorgfältig.")},
    {"two alternatives, girl", Rule::Compose, QStringLiteral("#Er/Sie# hat #seine/ihre# Hefte dabei."), false,
     QString(), false, QStringLiteral("Sie hat ihre Hefte dabei.")},
    {"two alternatives, boy", Rule::Compose, QStringLiteral("#Er/Sie# hat #seine/ihre# Hefte dabei."), true, QString(),
     false, QStringLiteral("Er hat seine Hefte dabei.")},
    {"no slash, boy", Rule::Compose, QStringLiteral("Er liest #gern#."), true, QString(), false,
     QStringLiteral("Er liest gern.")},
    {"no slash, girl", Rule::Compose, QStringLiteral("Sie liest #gern#."), false, QString(), false,
     QStringLiteral("Sie liest .")},
    {"third field ignored, boy", Rule::Compose, QStringLiteral("#a/b/c#"), true, QString(), false, QStringLiteral("a")},
    {"third field ignored, girl", Rule::Compose, QStringLiteral("#a/b/c#"), false, QString(), false,
     QStringLiteral("b")},
    {"adjacent signs", Rule::Compose, QStringLiteral("x##y"), false, QString(), false, QStringLiteral("xy")},
    {"unclosed alternative drops the rest", Rule::Compose, QStringLiteral("Er ist #gut und /fleißig"), true,
     QStringLiteral("Anna"), false, QStringLiteral("Er ist ")},
    {"slash outside an alternative", Rule::Compose, QStringLiteral("und/oder"), false, QString(), false,
     QStringLiteral("und/oder")},
    {"name", Rule::Compose, QStringLiteral("_ arbeitet mit."), false, QStringLiteral("Anna"), false,
     QStringLiteral("Anna arbeitet mit.")},
    {"empty name keeps the placeholder", Rule::Compose, QStringLiteral("_ arbeitet mit, _s Mappe."), false, QString(),
     false, QStringLiteral("_ arbeitet mit, _s Mappe.")},
    {"genitive", Rule::Compose, QStringLiteral("_s Mappe"), false, QStringLiteral("Anna"), false,
     QStringLiteral("Annas Mappe")},
    {"genitive of a name in s", Rule::Compose, QStringLiteral("_s Mappe"), true, QStringLiteral("Jonas"), false,
     QStringLiteral("Jonas' Mappe")},
    {"every _s turns for a name in s", Rule::Compose, QStringLiteral("_sollte"), true, QStringLiteral("Jonas"), false,
     QStringLiteral("Jonas'ollte")},
    {"capital S is no s", Rule::Compose, QStringLiteral("_s Mappe"), true, QStringLiteral("JONAS"), false,
     QStringLiteral("JONASs Mappe")},
    {"name inside an alternative", Rule::Compose, QStringLiteral("#_ hilft/_ hilft gern#."), false,
     QStringLiteral("Anna"), false, QStringLiteral("Anna hilft gern.")},
    {"underscore in the name is not replaced again", Rule::Compose, QStringLiteral("_ lacht."), false,
     QStringLiteral("Anna_Lena"), false, QStringLiteral("Anna_Lena lacht.")},
    {"template signs in the name stay text", Rule::Compose, QStringLiteral("_ lacht."), true,
     QStringLiteral("#Max/Moritz#"), false, QStringLiteral("#Max/Moritz# lacht.")},
    {"empty template", Rule::Compose, QString(), true, QStringLiteral("Anna"), false, QString()},

    {"part, boy", Rule::Part, QStringLiteral("#er/sie#"), true, QString(), false, QStringLiteral("er")},
    {"part, girl", Rule::Part, QStringLiteral("#er/sie#"), false, QString(), false, QStringLiteral("sie")},
    {"part without signs", Rule::Part, QStringLiteral("er/sie"), false, QString(), false, QStringLiteral("sie")},
    {"part without slash, girl", Rule::Part, QStringLiteral("#gern#"), false, QString(), false, QString()},

    {"two items", Rule::NumberList, QStringLiteral("12-2, 4-1"), false, QString(), false,
     QStringLiteral(" b _ arbeitet ausdauernd.")},
    {"junk items are dropped", Rule::NumberList, QStringLiteral("12 - 3 ,,12, 4-1-1,"), false, QString(), false,
     QStringLiteral(" c")},
    {"fraction is cut off", Rule::NumberList, QStringLiteral("12.9-2"), false, QString(), false, QStringLiteral(" b")},
    {"missing sentence", Rule::NumberList, QStringLiteral(" x-2 , 12-1"), false, QString(), false,
     QStringLiteral("  ***x-2: ") + Missing + QStringLiteral("***  a")},
    {"marker keeps the inner blanks", Rule::NumberList, QStringLiteral("12 - 9"), false, QString(), false,
     QStringLiteral("  ***12 - 9: ") + Missing + QStringLiteral("*** ")},
    {"missing sentence in the Du form", Rule::NumberList, QStringLiteral("99-1"), false, QString(), true,
     QStringLiteral("  ***99-1: ") + Missing + u' ' + DuReminder + QStringLiteral("*** ")},
    {"Du form", Rule::NumberList, QStringLiteral("4-1"), false, QString(), true,
     QStringLiteral(" Du arbeitest ausdauernd.")},
    {"no Du text", Rule::NumberList, QStringLiteral("12-1"), false, QString(), true,
     QStringLiteral("  ***12-1: ") + Missing + u' ' + DuReminder + QStringLiteral("*** ")},
    {"empty list", Rule::NumberList, QString(), false, QString(), false, QString()},
    {"only commas", Rule::NumberList, QStringLiteral(", ,"), false, QString(), false, QString()},
};

TEST(SentenceComposerTest, CompositionRules)
{
    QTemporaryDir dir;
    FakeUiServices ui;
    // The fixture database is built and opened once for all cases, though the Compose and Part
    // rules never read it.
    auto db = PhrasingFixtures::open(PhrasingFixtures::buildGerman(dir.path(), ui), ui);
    SentenceTextQueries texts(*db);

    // One test walks every case and tags each failure with the case's name. A new rule is added as
    // a row of cases rather than as a new TEST.
    for (const Case &c : cases) {
        QString actual;
        switch (c.rule) {
        case Rule::Compose:
            // A boy takes the text before the slash and a girl the text after it. A third field is
            // dropped, an alternative without a slash is empty for a girl, and an unclosed # drops
            // everything after it. The underscore becomes the name and _s its genitive: Anna gives
            // Annas, but Jonas gives Jonas' because the name ends in a lower-case s. With no name
            // the underscores stay, and text that comes from the name is not read again for # or
            // _.
            actual = SentenceComposer::KV_formSentence(c.text, c.male, c.name);
            break;
        case Rule::Part:
            // The # signs are optional: er/sie gives sie for a girl, while #gern# gives an empty
            // string for a girl.
            actual = SentenceComposer::KV_getPart(c.text, c.male);
            break;
        case Rule::NumberList:
            actual = SentenceComposer::getSentences2NumList(texts, c.text, QStringLiteral("5"), c.du);
            break;
        }
        EXPECT_EQ(actual, c.expected) << c.what;
    }
}

} // namespace
