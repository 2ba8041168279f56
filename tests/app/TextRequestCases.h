#pragma once

// The requests a screen reader may make of a text: the character, word,
// sentence, line or paragraph, or the whole, at every offset from -2 (the
// caret) to one past the end; of texts with blanks, punctuation, line breaks
// and characters beyond one code unit at their ends and inside them. Shared
// by the test and the program that puts them to Qt alone.

#include <QAccessible>
#include <QString>
#include <QStringList>

#include <vector>

namespace TextRequestCases {

inline QStringList texts()
{
    return {QString(),
            QStringLiteral("Anna"),
            QStringLiteral(" Anna"),
            QStringLiteral("Anna "),
            QStringLiteral("  "),
            QStringLiteral("-"),
            QStringLiteral("Anna."),
            QStringLiteral("Lena-Marie O\u2019Neill"),
            QStringLiteral("Anna hält sich an die Regeln. Sie hilft anderen! Oft?"),
            QStringLiteral("„Schulgarten“ …"),
            QStringLiteral("erste Zeile\nzweite Zeile\n"),
            QStringLiteral("\nAnna"),
            QString::fromUtf8("Tom \xF0\x9F\x98\x80"),
            QString::fromUtf8("\xF0\x9F\x98\x80")};
}

inline const std::vector<QAccessible::TextBoundaryType> &boundaries()
{
    static const std::vector<QAccessible::TextBoundaryType> all{
        QAccessible::CharBoundary,      QAccessible::WordBoundary, QAccessible::SentenceBoundary,
        QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary};
    return all;
}

// A text as the simplest reader of it: everything Qt's own reading of the
// pieces of a text needs, and nothing of its own.
class PlainReader : public QAccessibleTextInterface {
public:
    explicit PlainReader(QString text) : m_text(std::move(text)) {}

    void selection(int, int *start, int *end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override { return m_text.mid(start, end - start); }
    int characterCount() const override { return int(m_text.size()); }
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *start, int *end) const override
    {
        *start = *end = -1;
        return QString();
    }

private:
    QString m_text;
};

} // namespace TextRequestCases
