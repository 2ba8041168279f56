/*
 * Builds the message box from a Layout of fixed rectangles. The public constructor passes the
 * resizable box's geometry, and OKSheetDialog passes its own and then fixes the size. The
 * protected constructor creates the five controls at their rectangles, applies the _Open
 * adjustments and registers each control with ControlAnchors, giving the edges it should follow.
 * InitOKDialog fills in the texts after construction. The OK button accepts the dialog, and the
 * web button only calls into App.
 */
#include "app/OKDialog.h"

#include "app/AccessibleNames.h"
#include "app/App.h"
#include "app/BackdropCanvas.h"
#include "app/EscapeKey.h"
#include "app/KeyboardReach.h"
#include "app/Pictures.h"
#include "app/ShellFonts.h"
#include "app/ShellTexts.h"

#include <QLabel>
#include <QPushButton>

namespace {

using Edge = ControlAnchors::Edge;

// These heights and sizes are applied by the _Open methods after the Layout geometry, so they win
// over it. The OK button ends up 28 tall although its rectangle says 22 (box) or 24 (sheet), and
// its text size replaces the font given at creation.
constexpr int OKButtonHeight = 28;
constexpr int OKButtonTextSize = 12;
constexpr int SubTextSize = 12;
constexpr int WebButtonHeight = 28;
constexpr int WebButtonTextSize = 10;
// The box can be dragged between these bounds; the sheet overrides them with setFixedSize.
constexpr int MinimumSide = 64;
constexpr int MaximumSide = 32000;

} // namespace

// The last Layout field, the canvas's anchor edges, is 0 here, while the sheet passes Left | Top.
OKDialog::OKDialog(QWidget *parent)
    : OKDialog(Layout{QSize(431, 176), QRect(80, 13, 336, 18), QRect(80, 36, 336, 93), QRect(289, 141, 127, 22),
                      QRect(20, 13, 48, 48), QRect(20, 141, 249, 22), 0},
               parent)
{
    // Flags are set here, after the delegated constructor has built every control. The sheet sets
    // its own list without the maximize button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    setMinimumSize(MinimumSide, MinimumSide);
    setMaximumSize(MaximumSide, MaximumSide);
}

// m_anchors is created before any control and gets the layout's window size.
OKDialog::OKDialog(const Layout &layout, QWidget *parent)
    : QDialog(parent), m_anchors(new ControlAnchors(this, layout.window))
{
    setObjectName(QStringLiteral("OKDialog"));
    setWindowTitle(ShellTexts::DialogTitle);
    resize(layout.window);

    m_headerText = new QLabel(this);
    m_headerText->setObjectName(QStringLiteral("HeaderText"));
    m_headerText->setGeometry(layout.headerText);
    m_headerText->setFont(ShellFonts::systemFont(ShellFonts::DefaultSize, true));
    m_headerText->setWordWrap(true);
    // Messages carry what others wrote (a spooler's output, a file's name):
    // shown as the characters they are, never read as markup.
    m_headerText->setTextFormat(Qt::PlainText);
    m_headerText->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_subText = new QLabel(this);
    m_subText->setObjectName(QStringLiteral("SubText"));
    m_subText->setGeometry(layout.subText);
    m_subText->setFont(ShellFonts::systemFont(SubTextSize));
    m_subText->setWordWrap(true);
    m_subText->setTextFormat(Qt::PlainText);
    m_subText->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_okButton = new QPushButton(ShellTexts::OKCaption, this);
    m_okButton->setObjectName(QStringLiteral("OKButton"));
    m_okButton->setGeometry(layout.okButton);
    m_okButton->setFont(ShellFonts::systemFont());
    // As the default button, OK answers Return. The web button's setAutoDefault(false) keeps it
    // from taking over that role when it has the focus.
    m_okButton->setDefault(true);
    connect(m_okButton, &QPushButton::clicked, this, &OKDialog::OKButton_Action);

    m_canvas1 = new BackdropCanvas(this);
    m_canvas1->setObjectName(QStringLiteral("Canvas1"));
    m_canvas1->setGeometry(layout.canvas1);
    m_canvas1->setBackdrop(Pictures::warning());

    m_bevelButton1 = new QPushButton(ShellTexts::MakerHostCaption, this);
    m_bevelButton1->setObjectName(QStringLiteral("BevelButton1"));
    AccessibleNames::nameAfterShownText(m_bevelButton1, m_bevelButton1->text());
    m_bevelButton1->setGeometry(layout.bevelButton1);
    m_bevelButton1->setFont(ShellFonts::systemFont(WebButtonTextSize));
    KeyboardReach::makeTabStop(m_bevelButton1);
    m_bevelButton1->setAutoDefault(false);
    connect(m_bevelButton1, &QPushButton::clicked, this, &OKDialog::BevelButton1_Action);

    // Must run after the setGeometry calls above, or the Layout's heights would overwrite these
    // fixed heights again.
    OKButton_Open();
    BevelButton1_Open();
    // OK is the default button, not a cancel button: Escape is no answer.
    ignoreEscape(this);

    // The text area is tied to all four edges, so it grows both ways. The header and the web
    // button are tied to left and right and only widen, while OK keeps to the bottom right.
    m_anchors->add(m_headerText, Edge::Left | Edge::Top | Edge::Right);
    m_anchors->add(m_subText, Edge::Left | Edge::Top | Edge::Right | Edge::Bottom);
    m_anchors->add(m_okButton, Edge::Right | Edge::Bottom);
    m_anchors->add(m_canvas1, layout.canvas1Edges);
    m_anchors->add(m_bevelButton1, Edge::Left | Edge::Right | Edge::Bottom);
}

// Public so that a caller of the resizable box can fill it after constructing it; the sheet calls
// it from its own constructor.
void OKDialog::InitOKDialog(const QString &header, const QString &text, const QString &buttonCaption)
{
    m_headerText->setText(header);
    m_subText->setText(text);
    if (!buttonCaption.isEmpty())
        m_okButton->setText(buttonCaption);
}

void OKDialog::OKButton_Open()
{
    m_okButton->resize(m_okButton->width(), OKButtonHeight);
    m_okButton->setFont(ShellFonts::systemFont(OKButtonTextSize));
}

void OKDialog::OKButton_Action()
{
    accept();
}

void OKDialog::BevelButton1_Open()
{
    m_bevelButton1->resize(m_bevelButton1->width(), WebButtonHeight);
}

void OKDialog::BevelButton1_Action()
{
    // Without an App instance the button does nothing. Either way the box stays open, because
    // nothing here calls accept.
    if (App::instance())
        App().ShowQRVhomepage();
}

// The web button is 241 wide here against 249 in the box, and the canvas is anchored Left | Top.
OKSheetDialog::OKSheetDialog(const QString &header, const QString &text, const QString &buttonCaption, QWidget *parent)
    : OKDialog(Layout{QSize(438, 189), QRect(82, 26, 329, 18), QRect(82, 56, 329, 79), QRect(291, 147, 127, 24),
                      QRect(20, 26, 48, 48), QRect(20, 147, 241, 22), Edge::Left | Edge::Top},
               parent)
{
    setObjectName(QStringLiteral("OKSheetDialog"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    // These are the Layout's window numbers again. Fixing minimum and maximum to them means the
    // window can't be resized, so the anchors never move anything.
    setFixedSize(438, 189);
    InitOKDialog(header, text, buttonCaption);
}
