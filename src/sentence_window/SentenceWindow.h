#pragma once

#include "app/ControlAnchors.h"
#include "app/WindowList.h"
#include "sentence_window/CollectedTemplates.h"
#include "sentence_window/SentenceWindowTexts.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>

#include <optional>

class CategoryListBox;
class ExtendedEditField;
class LittleArrows;
class OrientingList;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPainter;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QToolButton;
class RowListBox;
class TabPanel;

// The main window of the phrasing aid. It exists once per run: created and
// shown by start-up, and afterwards only hidden when the user closes it. It
// closes only while the application quits.
//
// The teacher enters the student (first name, sex, class level) above five
// pages: the category browser with the sentence list and the collect field,
// a sentence number, a list of sentence numbers, the orienting draft and the
// standard form. "Übernehmen" hands the text of the page in front over to
// the word processor through the clipboard.
//
// Lists and pop-ups are filled as chains: a fill selects its first row and
// then the handler of that selection fills the next control. Every fill runs
// with the control's signals blocked and then calls that handler itself,
// exactly once; the signals only carry what the teacher does. So no load
// runs twice, whatever Qt emits while rows are removed and added.
class SentenceWindow : public QMainWindow, public CancelCloseHandler {
    Q_OBJECT
public:
    // The one sentence window; the first call builds, opens and shows it.
    static SentenceWindow *instance();
    // Builds the window's controls, hidden and without content, when there
    // is no window yet; instance() opens and shows it later.
    static SentenceWindow *build();
    // Deletes a window that build() made and instance() never opened.
    static void discardUnopened();
    // The sentence window if it exists, without building one.
    static SentenceWindow *existing();

    // --- State of the list last loaded and of the window ---
    // Class level and Du-form choice with which the sentence list was loaded.
    qint64 pCurrClass = 0;
    bool pCurrUseDu = false;
    // The cell being edited holds a change not yet stored.
    bool pHasDirtyCell = false;
    // The orienting list is out of date and is rebuilt when its page shows.
    bool pOrientingListBoxNeedsUpdate = false;
    // Heights of the browser lists and of the collect field as laid out.
    qint64 pDefaultHeightBrowserLists = 81;
    qint64 pDefaultSentenceFromListHeight = 50;

    // --- Controls, in the order they are created ---
    TabPanel *TabPanel1() const { return m_tabPanel1; }
    CategoryListBox *SuperCatListBox() const { return m_superCatListBox; }
    CategoryListBox *MainCatListBox() const { return m_mainCatListBox; }
    CategoryListBox *SubCatListBox() const { return m_subCatListBox; }
    QComboBox *CatSectionPopupMenu() const { return m_catSectionPopupMenu; }
    CategoryListBox *SubCatSectionListBox() const { return m_subCatSectionListBox; }
    RowListBox *SentenceListBox() const { return m_sentenceListBox; }
    QLabel *StaticText2() const { return m_staticText2; }
    QPlainTextEdit *SentenceEditField() const { return m_sentenceEditField; }
    QComboBox *CategoriesPopupMenu() const { return m_categoriesPopupMenu; }
    QPlainTextEdit *NumListEditField() const { return m_numListEditField; }
    QLabel *StaticText6() const { return m_staticText6; }
    OrientingList *OrientingListBox() const { return m_orientingListBox; }
    QLabel *StaticText8() const { return m_staticText8; }
    QPlainTextEdit *SentenceFromListField() const { return m_sentenceFromListField; }
    QLabel *StaticText9() const { return m_staticText9; }
    QComboBox *StdCategoriesPopupMenu() const { return m_stdCategoriesPopupMenu; }
    RowListBox *StandardSentencesListBox() const { return m_standardSentencesListBox; }
    RowListBox *StandardAppendicesListBox() const { return m_standardAppendicesListBox; }
    LittleArrows *LittleArrows1() const { return m_littleArrows1; }
    QLabel *StaticText10() const { return m_staticText10; }
    QLabel *StaticText11() const { return m_staticText11; }
    QPlainTextEdit *CompleteStdSentenceEditField() const { return m_completeStdSentenceEditField; }
    QLabel *Label1() const { return m_label1; }
    ExtendedEditField *CatNoEditField() const { return m_catNoEditField; }
    ExtendedEditField *SubNoEditField() const { return m_subNoEditField; }
    QToolButton *CollectButton() const { return m_collectButton; }
    QToolButton *TrashcanButton() const { return m_trashcanButton; }
    ExtendedEditField *PrenameEditField() const { return m_prenameEditField; }
    QLabel *StaticText1() const { return m_staticText1; }
    QComboBox *SexPopupMenu() const { return m_sexPopupMenu; }
    QLabel *StaticText3() const { return m_staticText3; }
    QLabel *StaticText4() const { return m_staticText4; }
    QLabel *StaticText7() const { return m_staticText7; }
    QLabel *TargetProcNameField() const { return m_targetProcNameField; }
    QComboBox *ClassesPopupMenu() const { return m_classesPopupMenu; }
    QToolButton *LockBevelButton() const { return m_lockBevelButton; }
    QPushButton *TransferNumListButton() const { return m_transferNumListButton; }
    QToolButton *ActionsButton() const { return m_actionsButton; }
    QTimer *ClipReadyTimer() const { return m_clipReadyTimer; }
    QTimer *NumberPauseTimer() const { return m_numberPauseTimer; }

    // Makes the window visible and brings it to the front, also after it
    // has hidden itself.
    void Show();

    // --- Student ---
    // "m" or "w" as the sex pop-up shows it; empty when nothing is selected.
    QString getSex() const;
    // The first name as typed, or "_" while the field is empty, so that
    // composing leaves the name placeholders in place.
    QString getName() const;
    // The class level as the class pop-up shows it, "1" to "10".
    QString getClass() const;
    // A stored sentence text composed for the student in the fields above.
    QString composeForStudent(const QString &sentenceTemplate) const;

    // --- Content ---
    // Stores the class level as the last class and reloads everything that
    // depends on it, down to the sentence list. True when it ran to its end.
    bool getContent(qint64 classLevel);

    // --- Category browser ---
    void InitSuperCatList();
    void InitMainCatList();
    void InitSubCatList();
    void InitSubCatSectionList();
    // Shows a fetched sentence block as the rows of the sentence list.
    void InitSentenceList(const QString &text);
    // Fetches and shows the sentences of one criterion and section.
    void FillSentenceListBox(const QString &superCat, const QString &mainCat, const QString &subCat,
                             const QString &section, bool useDu);
    // The selected row of each browser list; empty when none is selected.
    QString getCurrSuperCategory() const;
    QString getCurrMainCategory() const;
    QString getCurrSubCategory() const;
    QString getCurrSection() const;

    // --- Picking ---
    // Composes the selected sentence into the collect field: replacing its
    // text, or appending while Alt is held or collect mode is on.
    void updateSentenceFromList();
    // Hands the selected sentence, composed, over at once.
    void sentenceDoubleClick();

    // --- Editing the sentence list ---
    bool IsSentenceListEditable() const;
    void SetSentenceListEditable(bool editable);
    void InitActionsMenuItems();
    // The rows' texts joined by line ends, without the empty rows at the end.
    QString GetSentenceListBoxText() const;
    // Stores the whole list where it was loaded from; says so when it could
    // not be stored.
    void SaveSentences();

    // --- Hand-over and status line ---
    // Hands over the text of the page in front.
    void DoTransfer();
    // The text of the page in front, composed for the student where the page
    // holds stored sentence texts.
    QString GetTransferSentence();
    // The status label shows the target program's name from the preferences.
    void ShowTargetProcessName();

    // --- Number entry ---
    // The sentence number and the line number as the two fields hold them.
    qint64 getCatNo() const;
    qint64 getSubNo() const;

    // --- Standard form ---
    // The standard sentences of the selected category, the first selected.
    void FillSentenceListBoxStd();
    // The selected standard category; "" when none is selected.
    QString getCategoryStd() const;
    // The appendices of the selected standard sentence, none selected.
    void FillSentenceListBoxStdAppendix();

    // --- Pages built on the content loads above ---
    void InitCategoriesPopUp();
    // The hidden two-level choice of a criterion: fills the sentence list for
    // the criterion line and section selected in the two hidden pop-ups.
    void FillSentenceListBox();
    // The selected criterion line and section; "" when none is selected.
    QString getCategory() const;
    QString getSection() const;
    void InitStdCategoriesPopUp();
    void InitOrientingListBox();
    QString doOrientingListSentences();
    void updateSentence2Number();
    QString formCompleteStdSentence();
    void FillCompleteStdSentence(const QString &sentence);
    QString GetCompleteStdSentence() const;
    void UpdateListFont();
    // The font of the page-one lists, the collect field and the orienting
    // list; "System" is the system font, the size is in pixels.
    void SetListFont(const QString &name, qint64 size);
    void resizeCatBrowser();

    // Quitting: the window closes. Otherwise it hides, and quits the program
    // when it was the last window or when no visible window is left in front.
    bool Event_CancelClose(bool appQuitting) override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    SentenceWindow();
    ~SentenceWindow() override;

    // Construction: the window's own properties, then the controls.
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    // The names a screen reader says for the controls.
    void NameControls();
    void BindEvents();
    void SetFocusOrder();
    // The controls' Open handlers in creation order, then the window's Open.
    void OpenControls();
    void Event_Open();
    // Content area of the laid-out size, whatever the menu bar takes.
    void FitContentSize();

    // Handlers of control events, named after the control and the event.
    void TabPanel1_Open();
    void TabPanel1_Change();
    void SuperCatListBox_Change();
    void MainCatListBox_Change();
    void SubCatListBox_Change();
    void CatSectionPopupMenu_Open();
    void SubCatSectionListBox_Change();
    void SentenceListBox_Change();
    void SentenceListBox_DoubleClick();
    QString SentenceListBox_DragRow(int row) const;
    bool SentenceListBox_CellBackgroundPaint(QPainter &g, const QRect &cell, int row, int column) const;
    void StaticText2_Open();
    void CategoriesPopupMenu_Open();
    void NumListEditField_KeyDown(int key);
    void StaticText6_Open();
    void OrientingListBox_Open();
    void StdCategoriesPopupMenu_Open();
    void CatNoEditField_Open();
    void SubNoEditField_Open();
    void CollectButton_Action();
    void TrashcanButton_Action();
    void PrenameEditField_Open();
    void PrenameEditField_TextChange();
    void StaticText1_Open();
    void SexPopupMenu_Open();
    void SexPopupMenu_Change();
    void StaticText3_Open();
    void StaticText4_Open();
    void StaticText7_Open();
    void ClassesPopupMenu_Open();
    void ClassesPopupMenu_Change();
    void LockBevelButton_Open();
    void LockBevelButton_Action();
    void TransferNumListButton_Open();
    void TransferNumListButton_Action();
    void ClipReadyTimer_Action();
    void ActionsButton_Action(const QString &caption);
    void SentenceListBox_CellGotFocus();
    void SentenceListBox_CellTextChange();
    void SentenceListBox_CellAction();
    void CategoriesPopupMenu_Change();
    void CatSectionPopupMenu_Change();
    // Binds the actions menu, the sentence list's cell edits and the hidden
    // pop-ups.
    void BindEditingEvents();

    // Fills one browser list and runs the handler of its first row; a list
    // left empty empties the lists to its right and the sentence list.
    void fillCategoryList(CategoryListBox *list, const QString &lines, void (SentenceWindow::*change)());
    void clearBrowserRightOf(CategoryListBox *list);
    // Shows the controls of the page in front and hides the others'.
    void showPage(int page);
    // The pick step: the selected sentence into the collect field.
    void pickSentence(bool append);
    CollectedTemplates::Compose studentComposer() const;
    void showCollected(const QString &text);
    // A new first name or sex: every sentence picked into the collect field
    // composed again for the new student, unless the teacher typed there.
    void recomposePick();

    // Number entry, orienting draft, standard form and the window menu.
    void BindNumberEntryEvents();
    void CatNoEditField_KeyDown(int key);
    void SubNoEditField_KeyDown(int key);
    void SubNoEditField_LostFocus(Qt::FocusReason reason);
    // The line of the numbers in the fields, and what the sheet would say
    // when the form asked for has none.
    struct NumberLine {
        QString line;
        std::optional<QString> missingMessage;
    };
    NumberLine lookUpNumberLine() const;
    // Says when the finished number has no line; once per new number.
    void answerFinishedNumber();
    void LittleArrows1_Up();
    void LittleArrows1_Down();
    void BindOrientingEvents();
    bool OrientingListBox_KeyDown(const QString &key);
    // A click into a level cell opens its editor.
    void OrientingListBox_CellClick(int row, int column);
    void OrientingListBox_CellTextChange(int row, int column, QLineEdit *editor);
    void OrientingListBox_CellLostFocus(int row, int column);
    // The rows of the list for the criteria of the class level shown.
    void fillOrientingRows();
    void BindStandardFormEvents();
    void StdCategoriesPopupMenu_Change();
    void StandardSentencesListBox_Change();
    void StandardAppendicesListBox_Change();
    void StandardListBox_DoubleClick();
    // The two lists' rows, and the orienting list's, in alternating colours.
    bool ListRows_CellBackgroundPaint(QPainter &g, const QRect &cell, int row, int column) const;
    void AddMenuHandlers();
    void Event_EnableMenuItems();
    QAction *TransferMenuItem() const;
    bool _TransferMenuItem_Action();
    bool _PrintSentenceListItem_Action();
    bool _kFileMenuClose_Action();

    bool eventFilter(QObject *watched, QEvent *event) override;

    TabPanel *m_tabPanel1 = nullptr;
    CategoryListBox *m_superCatListBox = nullptr;
    CategoryListBox *m_mainCatListBox = nullptr;
    CategoryListBox *m_subCatListBox = nullptr;
    QComboBox *m_catSectionPopupMenu = nullptr;
    CategoryListBox *m_subCatSectionListBox = nullptr;
    RowListBox *m_sentenceListBox = nullptr;
    QLabel *m_staticText2 = nullptr;
    QPlainTextEdit *m_sentenceEditField = nullptr;
    QComboBox *m_categoriesPopupMenu = nullptr;
    QPlainTextEdit *m_numListEditField = nullptr;
    QLabel *m_staticText6 = nullptr;
    OrientingList *m_orientingListBox = nullptr;
    QLabel *m_staticText8 = nullptr;
    QPlainTextEdit *m_sentenceFromListField = nullptr;
    QLabel *m_staticText9 = nullptr;
    QComboBox *m_stdCategoriesPopupMenu = nullptr;
    RowListBox *m_standardSentencesListBox = nullptr;
    RowListBox *m_standardAppendicesListBox = nullptr;
    LittleArrows *m_littleArrows1 = nullptr;
    QLabel *m_staticText10 = nullptr;
    QLabel *m_staticText11 = nullptr;
    QPlainTextEdit *m_completeStdSentenceEditField = nullptr;
    QLabel *m_label1 = nullptr;
    ExtendedEditField *m_catNoEditField = nullptr;
    ExtendedEditField *m_subNoEditField = nullptr;
    QToolButton *m_collectButton = nullptr;
    QToolButton *m_trashcanButton = nullptr;
    ExtendedEditField *m_prenameEditField = nullptr;
    QLabel *m_staticText1 = nullptr;
    QComboBox *m_sexPopupMenu = nullptr;
    QLabel *m_staticText3 = nullptr;
    QLabel *m_staticText4 = nullptr;
    QLabel *m_staticText7 = nullptr;
    QLabel *m_targetProcNameField = nullptr;
    QComboBox *m_classesPopupMenu = nullptr;
    QToolButton *m_lockBevelButton = nullptr;
    QPushButton *m_transferNumListButton = nullptr;
    QToolButton *m_actionsButton = nullptr;
    QTimer *m_clipReadyTimer = nullptr;

    QWidget *m_content = nullptr;
    ControlAnchors *m_anchors = nullptr;
    // The controls of each page; the two pop-ups that are never shown are
    // in none of them.
    QList<QWidget *> m_pageControls[5];
    // The templates picked into the collect field, for a new student.
    CollectedTemplates m_collectedTemplates;
    // Where the sentence list was loaded from: the browser's four entries, or
    // the criterion key of the hidden pop-ups. An edit is stored there,
    // whatever has been selected since.
    struct SentenceListSource {
        QString superCat;
        QString mainCat;
        QString subCat;
        QString section;
        QString key; // set for a list loaded by key
    };
    std::optional<SentenceListSource> m_sentenceListSource;
    bool m_contentSizeFitted = false;
    bool m_opened = false; // content loaded, by instance()
    // The number fields' texts when a line was last looked up: the sheet
    // about a missing line answers a new number, not a new name or sex.
    QString m_lookedUpCatNo;
    QString m_lookedUpSubNo;
    // A new number waits for its sheet until it is finished.
    bool m_numberAwaitingAnswer = false;
    QTimer *m_numberPauseTimer = nullptr;
    // A build of the orienting list runs; another was asked for meanwhile.
    bool m_orientingBuildRunning = false;
    bool m_orientingBuildAgain = false;
    static QPointer<SentenceWindow> s_instance;
};
