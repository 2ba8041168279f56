/*
 * Builds the update-check dialog at fixed pixel positions, fills it from UpdateCheckContent and
 * routes its three buttons. instance() keeps at most one dialog through a QPointer that clears
 * itself when WA_DeleteOnClose destroys the window, so the next call builds a new one. The
 * constructor creates every control, then the *_Open methods enlarge the buttons. SetContent must
 * run before the dialog is shown, since the labels start with the NotFilled text and only
 * SetContent decides whether the download button shows.
 */
#include "update/UpdateCheckDialog.h"

#include "app/AccessibleNames.h"
#include "app/App.h"
#include "app/KeyboardReach.h"
#include "app/ShellFonts.h"
#include "app/ShellTexts.h"
#include "app/UiServices.h"
#include "update/UpdateCheckContent.h"
#include "update/UpdateTexts.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int MessageTextSize = 11;
constexpr int OpenButtonHeight = 28;
constexpr int OpenPushButtonTextSize = 12;
constexpr int WebButtonTextSize = 10;

// Keeps the width from the geometry given at creation and changes only the height.
void setHeight(QWidget *control, int height)
{
    control->resize(control->width(), height);
}

} // namespace

// Null before the first instance() call and again once the dialog has been deleted.
QPointer<UpdateCheckDialog> UpdateCheckDialog::s_instance;

UpdateCheckDialog *UpdateCheckDialog::instance()
{
    if (!s_instance)
        s_instance = new UpdateCheckDialog;
    return s_instance;
}

// No parent makes the dialog a top-level window; the customize hint limits the title bar to the
// title, close and minimize buttons listed.
UpdateCheckDialog::UpdateCheckDialog()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("UpdateCheckDialog"));
    // Deletion on close is what lets s_instance fall back to null.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(UpdateTexts::DialogTitle);
    // The fixed size matches the absolute rectangles below; nothing is laid out, so moving a
    // control means editing its rectangle.
    setFixedSize(486, 224);

    m_downloadButton = addPushButton("DownloadButton", UpdateTexts::DownloadCaption, QRect(356, 77, 110, 22));
    connect(m_downloadButton, &QPushButton::clicked, this, &UpdateCheckDialog::DownloadButton_Action);
    m_staticText1 = addLabel("StaticText1", UpdateTexts::YourVersion, QRect(79, 47, 100, 20));
    m_staticText2 = addLabel("StaticText2", UpdateTexts::LatestVersion, QRect(79, 79, 119, 20));
    m_appVersionText = addLabel("AppVersionText", UpdateTexts::NotFilled, QRect(210, 47, 100, 20));
    m_latestVersionText = addLabel("LatestVersionText", UpdateTexts::NotFilled, QRect(210, 79, 100, 20));
    m_messageText = addLabel("MessageText", UpdateTexts::NotFilled, QRect(79, 111, 387, 63));
    m_messageText->setFont(ShellFonts::systemFont(MessageTextSize));
    m_messageText->setWordWrap(true);
    m_messageText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_closeWindowButton = addPushButton("CloseWindowButton", UpdateTexts::CloseCaption, QRect(356, 182, 110, 22));
    connect(m_closeWindowButton, &QPushButton::clicked, this, &UpdateCheckDialog::CloseWindowButton_Action);
    m_staticText3 = addLabel("StaticText3", UpdateTexts::Heading, QRect(79, 15, 387, 20));

    m_separator1 = new QFrame(this);
    m_separator1->setObjectName(QStringLiteral("Separator1"));
    m_separator1->setFrameShape(QFrame::HLine);
    m_separator1->setFrameShadow(QFrame::Sunken);
    m_separator1->setGeometry(79, 38, 387, 3);

    m_bevelButton1 = addPushButton("BevelButton1", ShellTexts::MakerHostCaption, QRect(79, 182, 211, 22));
    m_bevelButton1->setFont(ShellFonts::systemFont(WebButtonTextSize));
    AccessibleNames::nameAfterShownText(m_bevelButton1, m_bevelButton1->text());
    KeyboardReach::makeTabStop(m_bevelButton1);
    connect(m_bevelButton1, &QPushButton::clicked, this, &UpdateCheckDialog::BevelButton1_Action);

    // These run after every button exists; each sets its button to OpenButtonHeight, 28 instead of
    // the 22 given above, keeping its width.
    DownloadButton_Open();
    CloseWindowButton_Open();
    BevelButton1_Open();
}

QLabel *UpdateCheckDialog::addLabel(const char *name, const QString &text, const QRect &geometry)
{
    auto *label = new QLabel(text, this);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setFont(ShellFonts::systemFont());
    // The version labels and the message show what the feed says; markup in
    // it is shown as text, never rendered.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QPushButton *UpdateCheckDialog::addPushButton(const char *name, const QString &caption, const QRect &geometry)
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    button->setFont(ShellFonts::systemFont());
    // A focused auto-default button in a dialog becomes the default and answers Return; turning it
    // off on every button leaves Return pressing nothing.
    button->setAutoDefault(false);
    return button;
}

void UpdateCheckDialog::SetContent(const VersionInfo *latest, const VersionInfo *updateFrom, const VersionInfo *current,
                                   const QString &downloadAddress)
{
    const UpdateCheckContent content = UpdateCheckContent::make(latest, updateFrom, current, downloadAddress);
    // For NoInformation both texts are empty, so the labels keep what they showed before, the
    // NotFilled text on a fresh dialog.
    if (content.verdict != UpdateCheckContent::Verdict::NoInformation) {
        m_appVersionText->setText(content.appVersionText);
        m_latestVersionText->setText(content.latestVersionText);
    }
    m_messageText->setText(content.message);
    AccessibleNames::nameAfterShownText(m_messageText, content.message);
    pDownloadURL = content.downloadUrl;
    // Enabled state and visibility follow the same test, so a second SetContent on the open dialog
    // can hide a button shown earlier.
    m_downloadButton->setEnabled(!pDownloadURL.isEmpty());
    m_downloadButton->setVisible(!pDownloadURL.isEmpty());
}

void UpdateCheckDialog::keyPressEvent(QKeyEvent *event)
{
    // Escape would reject a QDialog; this one closes only by its buttons and
    // its close box.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void UpdateCheckDialog::DownloadButton_Action()
{
    // Nothing happens when the address is empty or there is no application object to open it.
    if (!pDownloadURL.isEmpty() && App::instance())
        App().ui().openUrl(pDownloadURL);
}

void UpdateCheckDialog::DownloadButton_Open()
{
    setHeight(m_downloadButton, OpenButtonHeight);
    m_downloadButton->setFont(ShellFonts::systemFont(OpenPushButtonTextSize));
}

void UpdateCheckDialog::CloseWindowButton_Action()
{
    close();
}

void UpdateCheckDialog::CloseWindowButton_Open()
{
    setHeight(m_closeWindowButton, OpenButtonHeight);
    m_closeWindowButton->setFont(ShellFonts::systemFont(OpenPushButtonTextSize));
}

void UpdateCheckDialog::BevelButton1_Open()
{
    // Only the height changes here; the button keeps the WebButtonTextSize font set in the
    // constructor.
    setHeight(m_bevelButton1, OpenButtonHeight);
}

void UpdateCheckDialog::BevelButton1_Action()
{
    // Without an application object the click does nothing.
    if (App::instance())
        App().ShowQRVhomepage();
}
