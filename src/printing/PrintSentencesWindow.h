#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>

class BackdropCanvas;
class ControlAnchors;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;

// The window in which the teacher picks criteria of the phrasing database,
// one row per criterion and class range, and prints their numbered
// sentences as a list. There is at most one: the accessor builds it, visible,
// when there is none; closing it ends it, so the next request builds a new
// one with its list read afresh. While it is open the other windows take no
// input. It stays open after printing, its selection kept.
class PrintSentencesWindow : public QDialog {
    Q_OBJECT
public:
    // The print window, built and shown when there is none.
    static PrintSentencesWindow *instance();

    // Makes the window visible and brings it to the front; returns at once.
    void Show();

    // The category list read when the window opened (one line per row).
    QString pPrintCategories;
    // The last printout (its text stays until the next print starts).
    QString pTempPrintContainer;
    // Print the sentences in the Du form (their DuSentences) instead of the
    // normal form; read when printing starts.
    bool pUseDuSentences = false;

    QFrame *Rectangle1() const { return m_rectangle1; }
    QLabel *StaticText2() const { return m_staticText2; }
    QPushButton *BevelButton1() const { return m_bevelButton1; }
    BackdropCanvas *Canvas1() const { return m_canvas1; }
    QLabel *StaticText1() const { return m_staticText1; }
    QTreeWidget *CatListBox() const { return m_catListBox; }
    QPushButton *PushButton1() const { return m_pushButton1; }
    QPushButton *PushButton2() const { return m_pushButton2; }
    QFrame *Separator1() const { return m_separator1; }
    QPushButton *PrintButton() const { return m_printButton; }
    QPushButton *CancelButton() const { return m_cancelButton; }
    QPlainTextEdit *PrintContainerField() const { return m_printContainerField; }
    QProgressBar *PrintProgressBar() const { return m_printProgressBar; }

    // The criteria of the open phrasing database with their class ranges,
    // as lines "Startklasse\Endklasse\Oberkategorie\Kategorie : Subkategorie".
    QString BuildCatList() const;
    // Replaces the rows by the lines of a category list, none selected; the
    // empty text leaves the list as it is.
    void FillCatListBox(const QString &categories);
    // Prints the selected rows, in list order: gathers their sentences,
    // hands the printout to the print spooler and reports a failure.
    void PrintSelectedCats();

private:
    PrintSentencesWindow();
    ~PrintSentencesWindow() override;

    void Layout();
    void _CreateControls0();
    // The names a screen reader says for the controls.
    void NameControls();
    void SetFocusOrder();
    void createPromotionStrip();
    void Event_Open();

    void BevelButton1_Action();
    bool Canvas1_MouseDown();
    void PushButton1_Action();
    void PushButton2_Action();
    void CancelButton_Action();

    // Sets the progress bar (busy with the maximum 0); the event loop does
    // not run during a print job, so the bar is repainted at once.
    void showProgress(int value, int maximum);

    ControlAnchors *m_anchors = nullptr;
    QFrame *m_rectangle1 = nullptr;
    QLabel *m_staticText2 = nullptr;
    QPushButton *m_bevelButton1 = nullptr;
    BackdropCanvas *m_canvas1 = nullptr;
    QLabel *m_staticText1 = nullptr;
    QTreeWidget *m_catListBox = nullptr;
    QPushButton *m_pushButton1 = nullptr;
    QPushButton *m_pushButton2 = nullptr;
    QFrame *m_separator1 = nullptr;
    QPushButton *m_printButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QPlainTextEdit *m_printContainerField = nullptr;
    QProgressBar *m_printProgressBar = nullptr;

    static QPointer<PrintSentencesWindow> s_instance;
};
