#pragma once

#include "prefs_dialog/PrefsDialogTexts.h"

#include <QDialog>
#include <QPointer>
#include <QString>

class BackdropCanvas;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The preferences dialog "Voreinstellungen": the phrasing database file, the
// font and size of the sentence lists and the Du form. It exists at most
// once: the accessor builds it when there is none, loading the preferences
// as they are at that moment, and every way of ending it (Sichern, Abbrechen,
// the close box) ends the instance. Nothing the user changes here reaches the
// preferences before "Sichern".
//
// The groups "Übernehmen in Anwendung:" and "Textübernahme:" are built,
// loaded and read like the others, but stay hidden: the program has no
// inter-application link whose target or transfer mode could be chosen.
//
// The dialog is movable modal: it blocks the other windows while it is open,
// but showing it returns at once, so the callers can go on working on the
// one instance (the handling of a database document does).
class PrefsDialog : public QDialog {
    Q_OBJECT
public:
    // The dialog; when there is none, a new one, built, loaded and shown.
    static PrefsDialog *instance();
    // The dialog if one exists, without building one.
    static PrefsDialog *existing();

    // Makes the dialog visible and brings it to the front.
    void Show();
    // Takes the file as the dialog's database (shows its name and path) and
    // marks the database as changed; nothing for an empty path.
    void SetSentenceDB(const QString &file);
    // Writes the dialog's values into the preferences and their file, brings
    // the sentence window up to date, reopens the database when the file or
    // the Du form changed, and closes the dialog. False when the dialog's
    // database did not open: the teacher was told, and the database in use
    // stays open and stored.
    bool SaveSettings();

    // Controls, in the order they are built.
    QGroupBox *GroupBox1() const { return m_groupBox1; }
    QRadioButton *CustomTransferRadioButton() const { return m_customTransferRadioButton; }
    QRadioButton *GenericTransferRadioButton() const { return m_genericTransferRadioButton; }
    QLabel *StaticText1() const { return m_staticText1; }
    QLabel *StaticText2() const { return m_staticText2; }
    QGroupBox *TargatAppGroupBox() const { return m_targatAppGroupBox; }
    QLabel *StaticText4() const { return m_staticText4; }
    QPushButton *SelectTargetButton() const { return m_selectTargetButton; }
    QLabel *TargetProcessName() const { return m_targetProcessName; }
    QLabel *StaticText5() const { return m_staticText5; }
    QPushButton *SaveButton() const { return m_saveButton; }
    QPushButton *CancelButton() const { return m_cancelButton; }
    QGroupBox *GroupBox2() const { return m_groupBox2; }
    QComboBox *FontPopupMenu() const { return m_fontPopupMenu; }
    QComboBox *FSizePopupMenu() const { return m_fSizePopupMenu; }
    QLabel *StaticText3() const { return m_staticText3; }
    QGroupBox *GroupBox4() const { return m_groupBox4; }
    QCheckBox *UseDuCheckBox() const { return m_useDuCheckBox; }
    QLabel *StaticText7() const { return m_staticText7; }
    QGroupBox *GroupBox5() const { return m_groupBox5; }
    QLabel *StaticText6() const { return m_staticText6; }
    QPushButton *SelectDBButton() const { return m_selectDBButton; }
    QLabel *SentencesDBNameStaticText() const { return m_sentencesDBNameStaticText; }
    QLabel *SentencesDBPathStaticText() const { return m_sentencesDBPathStaticText; }
    BackdropCanvas *Canvas1() const { return m_canvas1; }

    // Values the dialog works on until they are saved.
    QString pProcCreator;
    QString pProcName;
    bool pLinkLocked = false;
    QString pSentencesDBName;
    bool pDBChanged = false;

    // Escape is "Abbrechen".
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PrefsDialog();
    ~PrefsDialog() override;

    // Construction: the window's properties, the controls, their Open
    // adjustments, then loading the preferences.
    void Layout();
    void CreateControls();
    void _CreateControls0();
    // The names a screen reader says for the controls.
    void NameControls();
    void BindEvents();
    void SetFocusOrder();
    void OpenControls();
    void Event_Open();

    // Open adjustments of the controls.
    void GroupBox1_Open();
    void TargatAppGroupBox_Open();
    void SelectTargetButton_Open();
    void SaveButton_Open();
    void CancelButton_Open();
    void FontPopupMenu_Open();
    void FSizePopupMenu_Open();
    void StaticText3_Open();
    void UseDuCheckBox_Open();
    void StaticText6_Open();
    void SelectDBButton_Open();
    void SentencesDBNameStaticText_Open();
    void SentencesDBPathStaticText_Open();

    // Loading and editing.
    void InitFontPopUp(const QString &fontName);
    void InitFSizePopUp(qint64 size);
    void SetTargetProcNameField(const QString &name);
    void SetSentenceDBNameField(const QString &name);
    void SetSentenceDBPathField(const QString &path);
    void SelectDBButton_Action();
    void Canvas1_MouseDown();
    void UseDuCheckBox_Action();
    void SelectTargetButton_Action();
    void CancelButton_Action();
    void SaveButton_Action();

    // Saving (PrefsDialogSaving.cpp).
    void copyControlsIntoPreferences();
    bool reopenDatabase();

    QGroupBox *m_groupBox1 = nullptr;
    QRadioButton *m_customTransferRadioButton = nullptr;
    QRadioButton *m_genericTransferRadioButton = nullptr;
    QLabel *m_staticText1 = nullptr;
    QLabel *m_staticText2 = nullptr;
    QGroupBox *m_targatAppGroupBox = nullptr;
    QLabel *m_staticText4 = nullptr;
    QPushButton *m_selectTargetButton = nullptr;
    QLabel *m_targetProcessName = nullptr;
    QLabel *m_staticText5 = nullptr;
    QPushButton *m_saveButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QGroupBox *m_groupBox2 = nullptr;
    QComboBox *m_fontPopupMenu = nullptr;
    QComboBox *m_fSizePopupMenu = nullptr;
    QLabel *m_staticText3 = nullptr;
    QGroupBox *m_groupBox4 = nullptr;
    QCheckBox *m_useDuCheckBox = nullptr;
    QLabel *m_staticText7 = nullptr;
    QGroupBox *m_groupBox5 = nullptr;
    QLabel *m_staticText6 = nullptr;
    QPushButton *m_selectDBButton = nullptr;
    QLabel *m_sentencesDBNameStaticText = nullptr;
    QLabel *m_sentencesDBPathStaticText = nullptr;
    BackdropCanvas *m_canvas1 = nullptr;

    static QPointer<PrefsDialog> s_instance;
};
