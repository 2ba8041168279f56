#pragma once

#include "app/WindowList.h"
#include "conduct/SchuelerOwner.h"
#include "conduct/TransferText.h"
#include "listbox/ListBox.h"

#include <QMainWindow>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>

class ControlAnchors;
class ExtendedEditField;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QToolButton;
class KopfnotenListBox;
class RatingCell;
class Schueler;
struct MessageDialogRequest;
struct StudentDocumentFields;

// The window in which one student's conduct grades are rated; every new or
// opened student gets a window of its own, and any number of them may be open
// beside the sentence window. At the top the student fields, below them the
// criteria list, at the bottom the hand-over button with its status line.
// Closing the window ends it.
class HeadRatingWindow : public QMainWindow, public CancelCloseHandler, public SchuelerOwner {
    Q_OBJECT
public:
    explicit HeadRatingWindow(QWidget *parent = nullptr);
    ~HeadRatingWindow() override;

    // The student has changes that are not saved.
    bool dirty = false;
    // The student document's file; empty for a student never saved or opened,
    // and after a read that found no student document in the file.
    QString f;
    // The student shown, made new by init.
    std::unique_ptr<Schueler> s;

    // A new record with the current criteria table from the phrasing
    // database becomes `s`; nothing is unsaved afterwards.
    void init();
    // Makes the window visible and brings it to the front.
    void Show();

    // --- The student document (HeadRatingWindowDocument.cpp) ---
    // Writes the student document to `f`, without asking for a file. True
    // when it was written; a failed write says so and leaves the window
    // unsaved.
    bool saveDocument();
    // "Schüler (Kopfnoten) sichern": asks for a file only when the window has
    // none, then writes. False when nothing was written.
    bool doSaveDocument();
    // "Schüler (Kopfnoten) sichern unter...": always asks for a file; the
    // written file becomes `f`. False when nothing was written.
    bool doSaveAsDocument();
    // Reads the student document from the file into the window, which shows
    // a new student afterwards when the file holds none.
    void openDocument(const QString &file);

    // --- The criteria list (HeadRatingWindowList.cpp) ---
    // Fills the list with the main categories, each opened onto its
    // sub-categories; a catalogue without main categories leaves it as it is.
    void initListBox();
    // Shows a category's new result in its row, when that row is shown.
    void refreshListCellRating(const QString &mainCat, const QString &subCat, double value) override;
    // The list font of the preferences, taken when the student is made.
    void updateListFont();
    void setListFont(const QString &name, qint64 size);
    // What a row stands for, by the cell in its rating column: the group
    // numbers of its criteria (joined by "|"), its main category and its
    // sub-category; empty for a row without such a cell.
    QString getSGNs2Row(qint64 row) const;
    QString getMainCat2Row(qint64 row) const;
    QString getSubCat2Row(qint64 row) const;

    // --- The hand-over (HeadRatingWindowTransfer.cpp) ---
    // The sentences of the rated, taken-over criteria that one row stands
    // for, composed for the student (as stored in the Du form).
    QString getTransferSentences(qint64 row);
    // The texts of all selected rows, in list order.
    QString getTransferSentences();
    // Hands the sentences of the selected rows over through the clipboard;
    // with nothing to hand over the clipboard stays as it was.
    void DoTransfer();

    // The controls, in the order they are created.
    QLabel *StaticText1() const { return m_staticText1; }
    ExtendedEditField *PrenameEditField() const { return m_prenameEditField; }
    QLabel *StaticText3() const { return m_staticText3; }
    ExtendedEditField *NameEditField() const { return m_nameEditField; }
    QLabel *StaticText2() const { return m_staticText2; }
    QComboBox *SexPopupMenu() const { return m_sexPopupMenu; }
    KopfnotenListBox *KatListBox() const { return m_katListBox; }
    QPushButton *TransferNumListButton() const { return m_transferNumListButton; }
    QLabel *StaticText4() const { return m_staticText4; }
    QLabel *TargetProcNameField() const { return m_targetProcNameField; }
    QToolButton *LockBevelButton() const { return m_lockBevelButton; }
    QTimer *ClipReadyTimer() const { return m_clipReadyTimer; }

    // Without unsaved changes the window closes; with them it asks whether
    // to save them first, and "Abbrechen" or a failed save keeps it open.
    bool Event_CancelClose(bool appQuitting) override;

    // The record tells its window of changes not yet saved.
    void setDirty(bool b) override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Building the window, in this order.
    void Layout();
    void CreateControls();
    void _CreateControls0();
    // The names a screen reader says for the controls.
    void NameControls();
    void BindEvents();
    void SetFocusOrder();
    void OpenControls();

    // The student fields and their labels.
    void StaticText1_Open();
    void PrenameEditField_Open();
    void PrenameEditField_TextChange();
    void StaticText3_Open();
    void NameEditField_Open();
    void NameEditField_TextChange();
    void StaticText2_Open();
    void SexPopupMenu_Open();
    void SexPopupMenu_Change();

    // The criteria list's events: its rows and headings, and editing in it
    // (HeadRatingWindowEditing.cpp).
    void KatListBox_DoubleClick();
    void KatListBox_ExpandRow(qint64 row);
    void KatListBox_Open();
    bool KatListBox_HeaderPressed(int column);
    // What a row says to a screen reader beyond its name: a criterion its
    // rating, weight and take-over mark, a category its result.
    QString KatListBox_RowDescription(qint64 row) const;
    void KatListBox_CellEditorOpen(qint64 row, int column, QLineEdit &editor);
    void KatListBox_CellTextChange(qint64 row, int column);
    void KatListBox_CellEditCancel(qint64 row, int column);
    // The weight the criterion had when its editor opened; nothing when its
    // weight is not the one being edited.
    std::optional<double> weightAtEditStart(const RatingCell &criterion) const;
    // Says a write the database refused during an edit, after the keystroke
    // and once per edit.
    void sayEditFailure(const MessageDialogRequest &message);
    bool KatListBox_DragRow(ListBox::DragItem &drag, qint64 row);
    void KatListBox_CellAction(qint64 row, int column);
    bool KatListBox_KeyDown(const QString &key);
    void KatListBox_EditKey(qint64 row, bool shifted);
    // Space: every selected criterion takes the take-over mark opposite to
    // the current row's, as a click on each box would set it.
    void toggleSelectedTakeOver();

    // The hand-over button, its status line, the lock button and the timer.
    void TransferNumListButton_Action();
    void TransferNumListButton_Open();
    void StaticText4_Open();
    void LockBevelButton_Open();
    void LockBevelButton_Action();
    void ClipReadyTimer_Action();

    // The text of one row, with its sentences looked up by `sentence`.
    QString rowTransferText(qint64 row, const TransferText::SentenceLookup &sentence);

    // Prepares the new window's student once its controls are open.
    void Event_Open();
    // Shows the values read from a document in the fields and the record.
    void showDocumentFields(const StudentDocumentFields &fields);
    // Asks for a file, suggesting this name, and writes the document there.
    bool saveDocumentAs(const QString &suggestedName);

    // Menu commands of this window, bound by item name (Menu.h).
    void AddMenuHandlers();
    void Event_EnableMenuItems();
    bool _kFileMenuSchuelersichern_Action();
    bool _kFileMenuDrucken_Action();
    bool _kFileMenuLeerformulardrucken_Action();
    bool _TransferMenuItem_Action();
    bool _kFileMenuSchuelersichernunter_Action();

    ControlAnchors *m_anchors = nullptr;
    QLabel *m_staticText1 = nullptr;
    ExtendedEditField *m_prenameEditField = nullptr;
    QLabel *m_staticText3 = nullptr;
    ExtendedEditField *m_nameEditField = nullptr;
    QLabel *m_staticText2 = nullptr;
    QComboBox *m_sexPopupMenu = nullptr;
    KopfnotenListBox *m_katListBox = nullptr;
    QPushButton *m_transferNumListButton = nullptr;
    QLabel *m_staticText4 = nullptr;
    QLabel *m_targetProcNameField = nullptr;
    QToolButton *m_lockBevelButton = nullptr;
    QTimer *m_clipReadyTimer = nullptr;

    // The criterion whose weight editor opened last, and the weight it had
    // then: an emptied field and Escape give that weight back exactly, not
    // as rounded for the cell.
    struct WeightEdit {
        QString mainCat;
        QString subCat;
        QString sgn;
        double weight = 0.0;
    };
    std::optional<WeightEdit> m_weightEdit;
    // The failures said since the last editor opened.
    QSet<QString> m_editFailuresSaid;
};
