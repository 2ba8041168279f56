/*
 * Tests MacRoman's byte decoding, per byte and per string, and TextLines' splitting of imported
 * text into lines and tab-separated fields.
 */
#include "phrasing/MacRoman.h"
#include "phrasing/TextLines.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

TEST(MacRomanTest, DecodesGermanLettersAndTheUpperHalf)
{
    struct Case {
        unsigned char byte;
        char16_t expected;
    };
    // A sample of bytes from both halves of the table, including control characters that must pass
    // through unchanged.
    const Case cases[] = {
        {0x8A, u'ä'}, {0x9A, u'ö'},   {0x9F, u'ü'}, {0xA7, u'ß'}, {0x80, u'Ä'},  {0x85, u'Ö'},  {0x86, u'Ü'},
        {0x8E, u'é'}, {0xE3, u'„'},   {0xD2, u'“'}, {0xD5, u'’'}, {0xD0, u'–'},  {0xC9, u'…'},  {0xCA, 0xA0},
        {0xDB, u'€'}, {0xF0, 0xF8FF}, {0xFF, u'ˇ'}, {0x41, u'A'}, {0x09, u'\t'}, {0x0D, u'\r'}, {0x7F, 0x7F},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MacRoman::toUnicode(c.byte), c.expected) << "byte " << int(c.byte);

    // The literal is split wherever a hex escape is followed by a letter that is itself a hex
    // digit, since the escape would otherwise swallow that letter.
    EXPECT_EQ(MacRoman::decode("Gr\x9A\xA7"
                               "e \x80pfel \x85l \x86"
                               "ber M\x8A"
                               "dchen s\x9F\xA7"),
              QStringLiteral("Größe Äpfel Öl Über Mädchen süß"));
}

TEST(MacRomanTest, EveryByteHasItsOwnCharacter)
{
    // The table is a one-to-one mapping: no two bytes may decode alike, and no
    // byte may fall back to a replacement character.
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = MacRoman::decode(all);
    // Exactly one character per input byte: none is dropped or expanded into two.
    ASSERT_EQ(text.size(), 256);
    QSet<QChar> seen;
    for (const QChar c : text) {
        EXPECT_NE(c, QChar(QChar::ReplacementCharacter));
        seen.insert(c);
    }
    // 256 distinct characters prove that no two bytes share a result.
    EXPECT_EQ(seen.size(), 256);
}

TEST(TextLinesTest, SplitsOnEveryLineEndWithoutATrailingEmptyLine)
{
    struct Case {
        const char *what;
        QString text;
        QStringList lines;
    };
    const QStringList abc{"a", "b", "c"};
    // Each of CR, LF and CRLF ends a line. A final line end adds no empty line, but LF followed by
    // CR counts as two ends.
    const Case cases[] = {
        {"CR", QStringLiteral("a\rb\rc"), abc},
        {"LF", QStringLiteral("a\nb\nc\n"), abc},
        {"CRLF", QStringLiteral("a\r\nb\r\nc\r\n"), abc},
        {"mixed", QStringLiteral("a\r\nb\rc\n"), abc},
        {"empty lines inside stay", QStringLiteral("a\n\nb\r\r"), {"a", "", "b", ""}},
        {"LF CR is two line ends", QStringLiteral("a\n\rb"), {"a", "", "b"}},
        {"no text", QString(), {}},
        {"only a line end", QStringLiteral("\r\n"), {""}},
        {"tabs belong to the line", QStringLiteral("\tx\t\r"), {"\tx\t"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TextLines::splitLines(c.text), c.lines) << c.what;
}

TEST(TextLinesTest, FieldsSplitOnEachTabAndReadEmptyPastTheEnd)
{
    // Spaces and commas stay inside their field, and two tabs in a row give an empty field between
    // them.
    const QStringList fields = TextLines::splitFields(QStringLiteral(" a \t\tb,c"));
    EXPECT_EQ(fields, (QStringList{" a ", "", "b,c"}));
    EXPECT_EQ(TextLines::field(fields, 0), QStringLiteral(" a "));
    EXPECT_EQ(TextLines::field(fields, 2), QStringLiteral("b,c"));
    // Any index outside the list, negative ones included, reads as an empty string instead of
    // failing.
    EXPECT_EQ(TextLines::field(fields, 3), QString());
    EXPECT_EQ(TextLines::field(fields, 9), QString());
    EXPECT_EQ(TextLines::field(fields, -1), QString());
    EXPECT_EQ(TextLines::splitFields(QStringLiteral("a\t")), (QStringList{"a", ""}));
}

} // namespace
