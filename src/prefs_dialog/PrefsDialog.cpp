// The preferences dialog's window: the single instance, the controls with
// their places, texts and fonts, and the adjustments made as it opens.
#include "prefs_dialog/PrefsDialog.h"

#include "app/AccessibleNames.h"
#include "app/App.h"
#include "app/BackdropCanvas.h"
#include "app/KeyboardReach.h"
#include "app/Pictures.h"
#include "app/PreferencesClass.h"
#include "app/ShellFonts.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr int ControlTextSize = 12;
constexpr int ButtonHeight = 28;
constexpr int PathTextSize = 10;
constexpr int NoteTextSize = 9;

// Creates a control under `parent` at a place given in the dialog's
// coordinates: a group box would otherwise shift the controls placed in it.
template <class Control> Control *place(QWidget *dialog, QWidget *parent, const char *name, QRect geometry)
{
    // The parent owns the control, and the dialog owns each group box, so every control is freed
    // with the dialog.
    auto *control = new Control(parent);
    control->setObjectName(QLatin1String(name));
    // Group boxes are children of the dialog, so their pos() is in dialog coordinates. A control
    // at (23, 374) in a box at (13, 353) therefore lands at (10, 21) inside the box.
    control->setGeometry(parent == dialog ? geometry : geometry.translated(-parent->pos()));
    return control;
}

QGroupBox *groupBox(QWidget *dialog, const char *name, const QString &caption, QRect geometry)
{
    // Group boxes always sit directly in the dialog, which is what lets place translate their
    // children by the box's pos.
    auto *group = place<QGroupBox>(dialog, dialog, name, geometry);
    group->setTitle(caption);
    return group;
}

// A label of one line, or of several lines in the small note size.
QLabel *label(QWidget *dialog, QWidget *parent, const char *name, const QString &text, QRect geometry,
              bool note = false)
{
    auto *created = place<QLabel>(dialog, parent, name, geometry);
    created->setText(text);
    if (note) {
        created->setWordWrap(true);
        created->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        created->setFont(ShellFonts::systemFont(NoteTextSize));
    }
    return created;
}

QPushButton *button(QWidget *dialog, QWidget *parent, const char *name, const QString &caption, QRect geometry)
{
    auto *created = place<QPushButton>(dialog, parent, name, geometry);
    created->setText(caption);
    // Return presses "Sichern", whichever button has the focus.
    created->setAutoDefault(false);
    return created;
}

void setTextSize(QWidget *control, int pixelSize)
{
    QFont font = control->font();
    // Only the pixel size changes; the family and weight of the control's current font stay as
    // they are.
    font.setPixelSize(pixelSize);
    control->setFont(font);
}

void setHeight(QWidget *control, int height)
{
    // Keeps the width from the creation geometry, and leaves the position untouched.
    control->resize(control->width(), height);
}

} // namespace

// A QPointer, so it becomes null by itself when the dialog deletes itself on close; the next
// instance() call then builds a fresh dialog.
QPointer<PrefsDialog> PrefsDialog::s_instance;

PrefsDialog *PrefsDialog::instance()
{
    // Only a newly built dialog is shown here. An existing one is returned as it is, and Show
    // brings it to the front.
    if (!s_instance) {
        s_instance = new PrefsDialog;
        s_instance->show();
    }
    return s_instance;
}

PrefsDialog *PrefsDialog::existing()
{
    return s_instance;
}

PrefsDialog::PrefsDialog()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::WindowMinMaxButtonsHint)
{
    setObjectName(QStringLiteral("PrefsDialog"));
    // Closing deletes the dialog, which also clears s_instance.
    setAttribute(Qt::WA_DeleteOnClose);
    // Layout gives the window its size and font, and CreateControls builds and wires the controls.
    // The *_Open adjustments work on those controls, so OpenControls must come after
    // CreateControls; Event_Open runs last.
    Layout();
    CreateControls();
    OpenControls();
    Event_Open();
    // The window is registered only when an App object exists, so the dialog can also be built
    // without one.
    if (App::instance())
        App().RegisterWindow(this);
}

PrefsDialog::~PrefsDialog() = default;

void PrefsDialog::Show()
{
    show();
    // raise and activateWindow bring an already open dialog to the front and give it the keyboard.
    raise();
    activateWindow();
}

void PrefsDialog::Layout()
{
    setWindowTitle(PrefsDialogTexts::Title);
    setFixedSize(465, 526);
    // Application modal: while the dialog is open, the program's other windows take no input.
    setWindowModality(Qt::ApplicationModal);
    setFont(ShellFonts::systemFont());
}

void PrefsDialog::CreateControls()
{
    // Naming, binding and focus order all need the controls to exist; BindEvents, for example,
    // installs the filter on m_canvas1. So this step comes first.
    _CreateControls0();
    NameControls();
    BindEvents();
    SetFocusOrder();
}

void PrefsDialog::_CreateControls0()
{
    using namespace PrefsDialogTexts;
    QWidget *const dialog = this;

    // The transfer group and the target group are built here, but their _Open adjustments hide
    // them, and their controls with them.
    m_groupBox1 = groupBox(dialog, "GroupBox1", TransferGroup, QRect(13, 353, 439, 106));
    m_customTransferRadioButton =
        place<QRadioButton>(dialog, m_groupBox1, "CustomTransferRadioButton", QRect(23, 374, 295, 20));
    m_customTransferRadioButton->setText(CustomTransferCaption);
    m_genericTransferRadioButton =
        place<QRadioButton>(dialog, m_groupBox1, "GenericTransferRadioButton", QRect(22, 419, 243, 20));
    m_genericTransferRadioButton->setText(GenericTransferCaption);
    m_staticText1 = label(dialog, m_groupBox1, "StaticText1", CustomTransferExplanation, QRect(50, 392, 392, 24), true);
    m_staticText2 =
        label(dialog, m_groupBox1, "StaticText2", GenericTransferExplanation, QRect(50, 438, 391, 20), true);

    m_targatAppGroupBox = groupBox(dialog, "TargatAppGroupBox", TargetGroup, QRect(13, 263, 440, 83));
    m_staticText4 = label(dialog, m_targatAppGroupBox, "StaticText4", TargetLabel, QRect(25, 286, 102, 20));
    m_selectTargetButton =
        button(dialog, m_targatAppGroupBox, "SelectTargetButton", SelectCaption, QRect(355, 287, 80, 24));
    m_selectTargetButton->setToolTip(SelectTargetTooltip);
    m_targetProcessName = label(dialog, m_targatAppGroupBox, "TargetProcessName", QString(), QRect(131, 286, 215, 21));
    m_staticText5 = label(dialog, m_targatAppGroupBox, "StaticText5", TargetExplanation, QRect(25, 311, 410, 25), true);

    m_saveButton = button(dialog, dialog, "SaveButton", SaveCaption, QRect(357, 476, 94, 24));
    m_saveButton->setDefault(true);
    m_cancelButton = button(dialog, dialog, "CancelButton", CancelCaption, QRect(238, 476, 107, 24));

    m_groupBox2 = groupBox(dialog, "GroupBox2", DisplayGroup, QRect(13, 97, 440, 64));
    m_fontPopupMenu = place<QComboBox>(dialog, m_groupBox2, "FontPopupMenu", QRect(163, 125, 190, 22));
    m_fSizePopupMenu = place<QComboBox>(dialog, m_groupBox2, "FSizePopupMenu", QRect(363, 125, 65, 22));
    for (const qint64 size : PreferencesClass::ListFontSizes)
        m_fSizePopupMenu->addItem(QString::number(size));
    // The size menu starts on the third entry of PreferencesClass::ListFontSizes.
    m_fSizePopupMenu->setCurrentIndex(2);
    m_staticText3 = label(dialog, m_groupBox2, "StaticText3", ListFontLabel, QRect(25, 126, 134, 22));

    m_groupBox4 = groupBox(dialog, "GroupBox4", PhrasingGroup, QRect(13, 167, 440, 86));
    m_useDuCheckBox = place<QCheckBox>(dialog, m_groupBox4, "UseDuCheckBox", QRect(25, 195, 100, 22));
    m_useDuCheckBox->setText(UseDuCaption);
    m_useDuCheckBox->setToolTip(UseDuTooltip);
    m_staticText7 = label(dialog, m_groupBox4, "StaticText7", UseDuExplanation, QRect(137, 196, 296, 51), true);

    m_groupBox5 = groupBox(dialog, "GroupBox5", DatabaseGroup, QRect(13, 14, 440, 76));
    m_staticText6 = label(dialog, m_groupBox5, "StaticText6", DatabaseLabel, QRect(25, 39, 74, 22));
    m_selectDBButton = button(dialog, m_groupBox5, "SelectDBButton", SelectCaption, QRect(356, 40, 80, 24));
    m_selectDBButton->setToolTip(SelectDBTooltip);
    m_sentencesDBNameStaticText =
        label(dialog, m_groupBox5, "SentencesDBNameStaticText", QString(), QRect(100, 40, 244, 22));
    m_sentencesDBPathStaticText =
        label(dialog, m_groupBox5, "SentencesDBPathStaticText", QString(), QRect(56, 70, 377, 14));
    m_sentencesDBPathStaticText->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The 19 by 19 canvas at (25, 67) sits left of the path text, which starts at x 56.
    m_canvas1 = place<BackdropCanvas>(dialog, m_groupBox5, "Canvas1", QRect(25, 67, 19, 19));
    m_canvas1->setBackdrop(Pictures::reveal());
    // It opens the database's folder: the keyboard reaches it too, and Space
    // or Return opens the folder.
    m_canvas1->setFocusPolicy(Qt::TabFocus);
}

void PrefsDialog::NameControls()
{
    // The font menu is named by its visible label; the size menu has no label of its own and gets
    // a name that is never shown.
    AccessibleNames::nameAfterLabel(m_staticText3, m_fontPopupMenu);
    AccessibleNames::nameAfterUnseenLabel(m_fSizePopupMenu, PrefsDialogTexts::ListFontSizeName);
    // The magnifier opens the database's folder: a button.
    AccessibleNames::setRole(m_canvas1, QAccessible::Button);
    AccessibleNames::name(m_canvas1, PrefsDialogTexts::RevealFolderName);
    // Comes after the tooltips are set in _CreateControls0.
    AccessibleNames::describeByToolTips(this);
}

void PrefsDialog::BindEvents()
{
    connect(m_selectTargetButton, &QPushButton::clicked, this, &PrefsDialog::SelectTargetButton_Action);
    connect(m_saveButton, &QPushButton::clicked, this, &PrefsDialog::SaveButton_Action);
    connect(m_cancelButton, &QPushButton::clicked, this, &PrefsDialog::CancelButton_Action);
    connect(m_useDuCheckBox, &QCheckBox::toggled, this, &PrefsDialog::UseDuCheckBox_Action);
    connect(m_selectDBButton, &QPushButton::clicked, this, &PrefsDialog::SelectDBButton_Action);
    // The canvas has no click signal, so its mouse and key presses reach the action through
    // eventFilter.
    m_canvas1->installEventFilter(this);
}

void PrefsDialog::SetFocusOrder()
{
    // As the dialog is read: from the top down, left to right in a line,
    // and "Sichern" last, once everything above it is set.
    const QList<QWidget *> order = {m_selectDBButton, m_canvas1,      m_fontPopupMenu, m_fSizePopupMenu,
                                    m_useDuCheckBox,  m_cancelButton, m_saveButton};
    KeyboardReach::setTabOrder(order);
    // The dialog opens where the order begins; Qt would put the focus on the
    // default button of a dialog whose first stop is a push button.
    order.first()->setFocus(Qt::OtherFocusReason);
}

bool PrefsDialog::eventFilter(QObject *watched, QEvent *event)
{
    // The action runs on the mouse press, not on the release.
    if (watched == m_canvas1 && event->type() == QEvent::MouseButtonPress)
        Canvas1_MouseDown();
    if (watched == m_canvas1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Space, Return and the keypad's Enter open the folder. Returning true keeps the key from
        // both the canvas and the dialog, so Return does not also press "Sichern".
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
            Canvas1_MouseDown();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// --- Open adjustments ---

void PrefsDialog::OpenControls()
{
    GroupBox1_Open();
    TargatAppGroupBox_Open();
    SelectTargetButton_Open();
    SaveButton_Open();
    CancelButton_Open();
    FontPopupMenu_Open();
    FSizePopupMenu_Open();
    StaticText3_Open();
    UseDuCheckBox_Open();
    StaticText6_Open();
    SelectDBButton_Open();
    SentencesDBNameStaticText_Open();
    SentencesDBPathStaticText_Open();
}

void PrefsDialog::GroupBox1_Open()
{
    // Hiding the box also hides the two radio buttons and explanations inside it, which leaves
    // them out of the keyboard's reach.
    m_groupBox1->setVisible(false);
}

void PrefsDialog::TargatAppGroupBox_Open()
{
    m_targatAppGroupBox->setVisible(false);
}

void PrefsDialog::SelectTargetButton_Open()
{
    // Only the height changes: the 24 from creation becomes 28 with the same top edge, so the
    // button grows downward.
    setHeight(m_selectTargetButton, ButtonHeight);
}

void PrefsDialog::SaveButton_Open()
{
    setHeight(m_saveButton, ButtonHeight);
    setTextSize(m_saveButton, ControlTextSize);
}

void PrefsDialog::CancelButton_Open()
{
    setHeight(m_cancelButton, ButtonHeight);
    setTextSize(m_cancelButton, ControlTextSize);
}

void PrefsDialog::FontPopupMenu_Open()
{
    App().ReposPopupMenu(m_fontPopupMenu);
}

void PrefsDialog::FSizePopupMenu_Open()
{
    App().ReposPopupMenu(m_fSizePopupMenu);
}

void PrefsDialog::StaticText3_Open()
{
    setTextSize(m_staticText3, ControlTextSize);
}

void PrefsDialog::UseDuCheckBox_Open()
{
    setTextSize(m_useDuCheckBox, ControlTextSize);
}

void PrefsDialog::StaticText6_Open()
{
    setTextSize(m_staticText6, ControlTextSize);
}

void PrefsDialog::SelectDBButton_Open()
{
    App().ReposButton(m_selectDBButton);
}

void PrefsDialog::SentencesDBNameStaticText_Open()
{
    setTextSize(m_sentencesDBNameStaticText, ControlTextSize);
}

void PrefsDialog::SentencesDBPathStaticText_Open()
{
    // The path line uses 10 pixels, against the 12 of the name above it; its box is only 14 high.
    setTextSize(m_sentencesDBPathStaticText, PathTextSize);
}

// --- Ending ---

void PrefsDialog::reject()
{
    // Escape, and any other rejection, ends like "Abbrechen": the dialog closes, and because it
    // deletes itself on close, it is deleted.
    CancelButton_Action();
}

void PrefsDialog::closeEvent(QCloseEvent *event)
{
    // The close box is "Abbrechen": nothing is kept, so nothing to ask.
    event->accept();
}

void PrefsDialog::CancelButton_Action()
{
    // Uses close() rather than reject(), since reject's override calls back here and would loop.
    close();
}
