/*
 * Builds the fixed-size, modal first-launch dialog from absolutely placed widgets and a
 * SegmentedButton holding the two country choices. SegmentedButton wraps an exclusive QButtonGroup
 * whose ids are the segment indexes, lays its segments out left to right by summing the earlier
 * widths, and moves the choice with arrow keys through an event hook. A click on "Weiter" runs
 * DoneButton_Action, which maps the selected index to a database file name in App's preferences
 * and then accepts. reject and closeEvent are overridden so that no other action closes the
 * dialog.
 */
#include "prefs_dialog/FirstLaunchChooser.h"

#include "app/AccessibleNames.h"
#include "app/App.h"
#include "app/BackdropCanvas.h"
#include "app/EventHook.h"
#include "app/Pictures.h"
#include "app/ShellFonts.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int SegmentWidth = 183;
constexpr int SegmentHeight = 24;
constexpr int CreditTextSize = 9;
constexpr int QuestionTextSize = 14;
constexpr int NoteTextSize = 10;

// The labels are centred, word-wrapped and top-aligned, so a text longer than its box wraps
// downward inside the fixed geometry.
QLabel *label(QWidget *parent, const char *name, const QString &text, QRect geometry, const QFont &font)
{
    auto *created = new QLabel(text, parent);
    created->setObjectName(QString::fromLatin1(name));
    created->setGeometry(geometry);
    created->setFont(font);
    created->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    created->setWordWrap(true);
    return created;
}

} // namespace

SegmentedButton::SegmentedButton(QWidget *parent) : QWidget(parent), m_group(new QButtonGroup(this))
{
    m_group->setExclusive(true);
    AccessibleNames::setRole(this, QAccessible::Grouping);
}

QPushButton *SegmentedButton::addSegment(const QString &caption, const QIcon &icon, int width, bool selected)
{
    auto *button = new QPushButton(icon, caption, this);
    // The button is named before it is appended, so the first segment is Segment0 and each name
    // matches its group id.
    button->setObjectName(QStringLiteral("Segment%1").arg(m_segments.size()));
    AccessibleNames::nameAfterShownText(button, caption);
    button->setCheckable(true);
    // Return goes on with the dialog's default button, not this one.
    button->setAutoDefault(false);
    // The segments are one choice, one stop for Tab: the selected one takes
    // the focus, as in a group of radio buttons, which is also what the
    // screen reader calls them.
    button->setAutoExclusive(true);
    button->setIconSize(QSize(24, 16));
    // Each segment starts where the earlier ones end. With two widths of 183, the second segment
    // lies at x 183, and the two fill the 366-wide control.
    int left = 0;
    for (const QPushButton *before : std::as_const(m_segments))
        left += before->width();
    button->setGeometry(left, 0, width, SegmentHeight);
    // The id equals the index in m_segments, so checkedId, as returned by selectedIndex, is a
    // segment index, or -1 when none is checked.
    m_group->addButton(button, int(m_segments.size()));
    m_segments.append(button);
    // An arrow key moves the choice to the segment beside; the segments lie
    // in a row, so up and down count as left and right.
    EventHook::install(button, [this, button](QEvent *event) {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        int step = 0;
        if (key == Qt::Key_Left || key == Qt::Key_Up)
            step = -1;
        else if (key == Qt::Key_Right || key == Qt::Key_Down)
            step = 1;
        else
            return false;
        // At either end, segment returns null: the key is still consumed, but the choice stays.
        // From index 0, Left asks for index -1 and nothing moves.
        if (QPushButton *beside = segment(int(m_segments.indexOf(button)) + step)) {
            beside->setFocus(Qt::OtherFocusReason);
            // Uses click rather than setChecked, so the change goes through the button's clicked
            // signal just as a mouse press would.
            beside->click();
        }
        return true;
    });
    // The segment is checked only after the group holds it, so exclusivity unchecks any segment
    // selected earlier.
    if (selected)
        button->setChecked(true);
    return button;
}

QPushButton *SegmentedButton::segment(int index) const
{
    return index >= 0 && index < m_segments.size() ? m_segments.at(index) : nullptr;
}

int SegmentedButton::selectedIndex() const
{
    return m_group->checkedId();
}

void SegmentedButton::setSelectedIndex(int index)
{
    if (QPushButton *chosen = segment(index)) {
        chosen->setChecked(true);
        return;
    }
    // An exclusive group keeps one button checked; lift that for a moment.
    m_group->setExclusive(false);
    for (QPushButton *button : std::as_const(m_segments))
        button->setChecked(false);
    m_group->setExclusive(true);
}

FirstLaunchChooser::FirstLaunchChooser(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("FirstLaunchChooser"));
    setWindowTitle(FirstLaunchTexts::Title);
    setFixedSize(488, 391);
    setModal(true);

    m_canvas1 = new BackdropCanvas(this);
    m_canvas1->setObjectName(QStringLiteral("Canvas1"));
    m_canvas1->setBackdrop(Pictures::Ve11Rerarazeda());
    m_canvas1->setGeometry(63, 29, 373, 46);

    m_staticText2 = label(this, "StaticText2", FirstLaunchTexts::Credit, QRect(121, 69, 259, 21),
                          ShellFonts::creditFont(CreditTextSize));

    m_doneButton = new QPushButton(FirstLaunchTexts::Done, this);
    m_doneButton->setObjectName(QStringLiteral("DoneButton"));
    m_doneButton->setGeometry(121, 335, 259, 28);
    m_doneButton->setFont(ShellFonts::systemFont());
    m_doneButton->setDefault(true);
    connect(m_doneButton, &QPushButton::clicked, this, &FirstLaunchChooser::DoneButton_Action);

    m_label1 = label(this, "Label1", FirstLaunchTexts::Question, QRect(110, 125, 269, 37),
                     ShellFonts::systemFont(QuestionTextSize, true));
    m_label2 =
        label(this, "Label2", FirstLaunchTexts::Note, QRect(63, 214, 373, 55), ShellFonts::systemFont(NoteTextSize));

    m_countrySegmentedButton = new SegmentedButton(this);
    m_countrySegmentedButton->setObjectName(QStringLiteral("CountrySegmentedButton"));
    m_countrySegmentedButton->setGeometry(63, 166, 2 * SegmentWidth, SegmentHeight);
    m_countrySegmentedButton->addSegment(FirstLaunchTexts::Germany, Pictures::Flag_D(), SegmentWidth, true);
    m_countrySegmentedButton->addSegment(FirstLaunchTexts::Switzerland, Pictures::Flag_CH(), SegmentWidth, false);
    // The question above the countries names their group.
    AccessibleNames::nameAfterLabel(m_label1, m_countrySegmentedButton);
}

void FirstLaunchChooser::DoneButton_Action()
{
    // Without an App or its preferences object the choice is dropped, but the dialog still closes.
    if (App::instance() && App().pPrefs) {
        switch (m_countrySegmentedButton->selectedIndex()) {
        case 0:
            App().pPrefs->SetSentencesDBName(FirstLaunchTexts::GermanyDatabase);
            break;
        case 1:
            App().pPrefs->SetSentencesDBName(FirstLaunchTexts::SwitzerlandDatabase);
            break;
        // An index of -1 (no segment selected) leaves the stored database name unchanged.
        default:
            break;
        }
    }
    accept();
}

void FirstLaunchChooser::reject()
{
    // Escape leaves the chooser open: "Weiter" is the way out.
}

void FirstLaunchChooser::closeEvent(QCloseEvent *event)
{
    // Ignoring the event keeps the window open when the title bar or the system asks to close it.
    event->ignore();
}
