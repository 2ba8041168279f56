#include "app/AboutDialog.h"

#include "app/App.h"
#include "app/BackdropCanvas.h"
#include "app/EscapeKey.h"
#include "app/KeyboardReach.h"
#include "app/Menu.h"
#include "app/Pictures.h"
#include "app/ProgramVersion.h"
#include "app/ShellFonts.h"
#include "app/ShellTexts.h"

#include <QHideEvent>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

namespace {

constexpr int CreditTextSize = 9;
constexpr int LinkStripTextSize = 9;
constexpr int VersionTextSize = 10;
constexpr int OKButtonHeight = 34;

// The labels stand on the light backdrop picture, so they stay black in a
// dark palette too.
void setBlackText(QLabel *label)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
}

} // namespace

void LinkStripButton::enterEvent(QEnterEvent *event)
{
    QPushButton::enterEvent(event);
    setCaptionBold(true);
}

void LinkStripButton::leaveEvent(QEvent *event)
{
    QPushButton::leaveEvent(event);
    setCaptionBold(false);
}

void LinkStripButton::setCaptionBold(bool bold)
{
    QFont caption = font();
    caption.setBold(bold);
    setFont(caption);
}

QPointer<AboutDialog> AboutDialog::s_instance;

AboutDialog *AboutDialog::instance()
{
    if (!s_instance)
        s_instance = new AboutDialog;
    return s_instance;
}

AboutDialog *AboutDialog::existing()
{
    return s_instance;
}

AboutDialog::AboutDialog()
    : QDialog(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("AboutDialog"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(ShellTexts::AboutTitle);

    // A dialog shows no menu bar: the picture fills the whole box.
    m_content = new BackdropCanvas(this);
    m_content->setObjectName(QStringLiteral("Content"));
    m_content->setFixedSize(484, 238);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_content);
    layout->activate();
    // The program's commands still answer their keys while the box is in
    // front ("Schließen" closes it), also when no other window is shown.
    for (QMenu *menu : Menu().menus())
        addActions(menu->actions());

    m_canvas1 = new BackdropCanvas(m_content);
    m_canvas1->setObjectName(QStringLiteral("Canvas1"));
    m_canvas1->setGeometry(65, 109, 371, 46);
    m_canvas1->setBackdrop(Pictures::Ve11Rerarazeda());

    m_okButton = new QPushButton(ShellTexts::OKCaption, m_content);
    m_okButton->setObjectName(QStringLiteral("OKButton"));
    m_okButton->setGeometry(186, 175, 113, 22);
    m_okButton->setFont(ShellFonts::systemFont());
    m_okButton->setDefault(true);
    connect(m_okButton, &QPushButton::clicked, this, &AboutDialog::OKButton_Action);

    m_staticText2 = new QLabel(ShellTexts::AboutAuthorCredit, m_content);
    m_staticText2->setObjectName(QStringLiteral("StaticText2"));
    m_staticText2->setGeometry(21, 146, 446, 33);
    m_staticText2->setFont(ShellFonts::creditFont(CreditTextSize));
    m_staticText2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_staticText2->setWordWrap(true);
    setBlackText(m_staticText2);

    m_bevelButton1 = new LinkStripButton(ShellTexts::AboutMakerCredit, m_content);
    m_bevelButton1->setObjectName(QStringLiteral("BevelButton1"));
    m_bevelButton1->setGeometry(-3, 217, 490, 22);
    m_bevelButton1->setFont(ShellFonts::systemFont(LinkStripTextSize));
    m_bevelButton1->setAutoDefault(false);
    KeyboardReach::makeTabStop(m_bevelButton1);
    connect(m_bevelButton1, &QPushButton::clicked, this, &AboutDialog::BevelButton1_Action);

    m_versionInfoText = new QLabel(ShellTexts::AboutVersionUnknown, m_content);
    m_versionInfoText->setObjectName(QStringLiteral("VersionInfoText"));
    m_versionInfoText->setGeometry(329, 191, 142, 18);
    m_versionInfoText->setFont(ShellFonts::systemFont(VersionTextSize));
    m_versionInfoText->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setBlackText(m_versionInfoText);

    OKButton_Open();
    Event_Open();
    // OK is the default button, not a cancel button: Escape is no answer.
    ignoreEscape(this);
    if (App::instance())
        App().RegisterWindow(this);
}

AboutDialog::~AboutDialog() = default;

void AboutDialog::Event_Open()
{
    if (!App::instance() || !App().pVersionInfo)
        return;
    m_versionInfoText->setText(App().pVersionInfo->pShortVersion + ShellTexts::AboutBuildWord +
                               QString::number(ProgramVersion::kBuild));
}

void AboutDialog::OKButton_Open()
{
    m_okButton->resize(m_okButton->width(), OKButtonHeight);
}

void AboutDialog::OKButton_Action()
{
    close();
}

void AboutDialog::BevelButton1_Action()
{
    if (App::instance())
        App().ShowQRVhomepage();
}

void AboutDialog::showEvent(QShowEvent *event)
{
    // The backdrop is the program's largest picture, and start-up builds the
    // box hidden: it is read when the box is first shown, not while the
    // teacher waits for the sentence window.
    if (m_content->backdrop().isNull())
        m_content->setBackdrop(Pictures::about_bg_qrv());
    QDialog::showEvent(event);
}

void AboutDialog::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // Hiding by code only happens as the box closes (minimising is a
    // spontaneous hide); from here on the about command builds a new box.
    if (!event->spontaneous() && s_instance == this)
        s_instance = nullptr;
}
