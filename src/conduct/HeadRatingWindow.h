#pragma once

#include "app/WindowList.h"

#include <QMainWindow>
#include <QString>

class QLabel;
class QTimer;
class QToolButton;

namespace HeadRatingTexts {
inline const QString Title = QStringLiteral("Kelvaro - Kopfnoten");
inline const QString SaveQuestion = QStringLiteral("Änderungen sichern?");
inline const QString SaveQuestionExplanation = QStringLiteral(
    "Das Dokument enthält ungesicherte Änderungen! Sollen Sie diese vor dem Schließen gesichert werden?");
inline const QString SaveButton = QStringLiteral("Sichern");
inline const QString DontSaveButton = QStringLiteral("Nicht sichern");
inline const QString CancelButton = QStringLiteral("Abbrechen");
} // namespace HeadRatingTexts

// The window in which one student's conduct grades are rated; every new or
// opened student gets a window of its own. Closing the window ends it.
class HeadRatingWindow : public QMainWindow, public CancelCloseHandler {
    Q_OBJECT
public:
    explicit HeadRatingWindow(QWidget *parent = nullptr);
    ~HeadRatingWindow() override;

    // The student has changes that are not saved.
    bool dirty = false;
    // The student document's file; empty for a student never saved or opened.
    QString f;

    // Makes the window visible and brings it to the front.
    void Show();
    // Writes the student document to `f`, without asking for a file. True
    // when it was written.
    bool saveDocument();
    // Reads the student document from the file into the window.
    void openDocument(const QString &file);
    // Fills the criteria list with the main categories.
    void initListBox();

    // Controls that the application object writes to directly.
    QLabel *TargetProcNameField() const { return m_targetProcNameField; }
    QTimer *ClipReadyTimer() const { return m_clipReadyTimer; }
    QToolButton *LockBevelButton() const { return m_lockBevelButton; }

    // Without unsaved changes the window closes; with them it asks whether
    // to save them first, and "Abbrechen" or a failed save keeps it open.
    bool Event_CancelClose(bool appQuitting) override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Menu commands of this window, bound by item name (Menu.h).
    void AddMenuHandlers();
    void Event_EnableMenuItems();
    bool _kFileMenuSchuelersichern_Action();
    bool _kFileMenuDrucken_Action();
    bool _kFileMenuLeerformulardrucken_Action();
    bool _TransferMenuItem_Action();
    bool _kFileMenuSchuelersichernunter_Action();

    void ClipReadyTimer_Action();
    void LockBevelButton_Open();
    void LockBevelButton_Action();

    QLabel *m_targetProcNameField = nullptr;
    QToolButton *m_lockBevelButton = nullptr;
    QTimer *m_clipReadyTimer = nullptr;
};
