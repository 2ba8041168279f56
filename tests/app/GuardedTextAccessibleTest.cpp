// A text field reads to a screen reader as Qt reads it, with the guard in
// front of Qt's reading only, and both go with the field.
#include "app/GuardedTextAccessible.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class GuardedTextAccessibleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Installed before any reading of the field is requested, so the first query already
        // returns the guard.
        GuardedTextAccessible::install();
        auto *layout = new QVBoxLayout(&window);
        label = new QLabel(QStringLiteral("&Vorname:"), &window);
        field = new QLineEdit(QStringLiteral("Anna"), &window);
        // As the buddy, the label names the field. The "&" of its mnemonic is dropped from the
        // name.
        label->setBuddy(field);
        layout->addWidget(label);
        layout->addWidget(field);
        window.show();
        field->setFocus();
    }

    QWidget window;
    QLabel *label = nullptr;
    QLineEdit *field = nullptr;
};

TEST_F(GuardedTextAccessibleTest, AFieldReadsAsQtReadsItWithItsLabelTextCaretAndEditing)
{
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(field);
    // Qt hands back the guard itself. Yet the guard reports the field as its object and gives the
    // role, name, value, state and relations that Qt's own reading gives.
    ASSERT_NE(dynamic_cast<GuardedTextAccessible *>(read), nullptr);
    EXPECT_EQ(read->object(), field);
    EXPECT_EQ(read->role(), QAccessible::EditableText);
    EXPECT_EQ(read->text(QAccessible::Name), QStringLiteral("Vorname:"));
    EXPECT_EQ(read->text(QAccessible::Value), QStringLiteral("Anna"));
    EXPECT_TRUE(read->state().focusable);
    EXPECT_FALSE(read->relations(QAccessible::Label).isEmpty());
    EXPECT_EQ(read->parent()->object(), &window);
    // The parent finds the guard at the same index as its child 1, the place of the field.
    EXPECT_EQ(read->parent()->indexOfChild(read), read->parent()->indexOfChild(read->parent()->child(1)));

    field->setCursorPosition(2);
    ASSERT_NE(read->textInterface(), nullptr);
    EXPECT_EQ(read->textInterface()->cursorPosition(), 2);
    EXPECT_EQ(read->textInterface()->characterCount(), 4);
    int start = -1;
    int end = -1;
    // An offset before the start still yields the word "Anna". The offset at the end yields
    // nothing, with start and end both set to 4.
    EXPECT_EQ(read->textInterface()->textAtOffset(-2, QAccessible::WordBoundary, &start, &end), QStringLiteral("Anna"));
    EXPECT_EQ(read->textInterface()->textAtOffset(4, QAccessible::WordBoundary, &start, &end), QString());
    EXPECT_EQ(start, 4);
    EXPECT_EQ(end, 4);

    ASSERT_NE(read->editableTextInterface(), nullptr);
    // Inserting at offset 4 through the editable interface changes the real field's text.
    read->editableTextInterface()->insertText(4, QStringLiteral("-Lena"));
    EXPECT_EQ(field->text(), QStringLiteral("Anna-Lena"));
}

// The readings the accessibility cache holds for an object, found by their
// numbers, which the cache hands out counting up from the first.
QList<QAccessible::Id> readingsOf(QObject *object, QAccessible::Id upTo)
{
    QList<QAccessible::Id> found;
    // The scan starts at the first number the cache hands out and checks every number up to and
    // including upTo. Readings numbered after upTo are not found.
    for (QAccessible::Id id = QAccessible::Id(INT_MAX) + 1; id <= upTo; ++id) {
        QAccessibleInterface *reading = QAccessible::accessibleInterface(id);
        if (reading && reading->object() == object)
            found << id;
    }
    return found;
}

TEST_F(GuardedTextAccessibleTest, QtsReadingAndTheGuardGoWithTheField)
{
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(field);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(field), read) << "asked again, the same reading";
    // The guard's own number bounds the scan, so both readings must have numbers no greater than
    // it.
    const QList<QAccessible::Id> held = readingsOf(field, QAccessible::uniqueId(read));
    EXPECT_EQ(held.size(), 2) << "Qt's reading and the guard in front of it";

    // Deleting the field must drop both readings from the cache, whatever numbers they had.
    delete field;
    for (QAccessible::Id id : held)
        EXPECT_EQ(QAccessible::accessibleInterface(id), nullptr) << id;
}

} // namespace
