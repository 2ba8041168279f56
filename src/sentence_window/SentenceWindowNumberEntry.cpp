// The page "Nummerneingabe": a sentence line looked up by its sentence number
// and line number, shown composed for the student.
#include "sentence_window/SentenceWindow.h"

#include "app/App.h"
#include "app/EventHook.h"
#include "app/ExtendedEditField.h"
#include "sentence_window/NumberEntry.h"
#include "sentence_window/SentenceWindowControls.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTimer>

namespace {

bool isReturn(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

void SentenceWindow::BindNumberEntryEvents()
{
    // The sheet about a missing line answers a finished number: typing has
    // paused, Return was pressed, an arrow was clicked or the field was left.
    // A sheet for every intermediate number ("1" and "11" on the way to
    // "112") would take the teacher's next keystroke.
    m_numberPauseTimer = new QTimer(this);
    m_numberPauseTimer->setObjectName(QStringLiteral("NumberPauseTimer"));
    m_numberPauseTimer->setInterval(NumberEntry::TypingPauseMs);
    m_numberPauseTimer->setSingleShot(true);
    connect(m_numberPauseTimer, &QTimer::timeout, this, &SentenceWindow::answerFinishedNumber);

    connect(m_catNoEditField, &QLineEdit::textChanged, this, &SentenceWindow::updateSentence2Number);
    connect(m_subNoEditField, &QLineEdit::textChanged, this, &SentenceWindow::updateSentence2Number);
    EventHook::install(m_catNoEditField, [this](QEvent *event) {
        if (event->type() == QEvent::KeyPress)
            CatNoEditField_KeyDown(static_cast<QKeyEvent *>(event)->key());
        else if (event->type() == QEvent::FocusOut)
            answerFinishedNumber();
        return false;
    });
    EventHook::install(m_subNoEditField, [this](QEvent *event) {
        if (event->type() == QEvent::KeyPress)
            SubNoEditField_KeyDown(static_cast<QKeyEvent *>(event)->key());
        else if (event->type() == QEvent::FocusOut) {
            answerFinishedNumber();
            SubNoEditField_LostFocus(static_cast<QFocusEvent *>(event)->reason());
        }
        return false;
    });
    connect(m_littleArrows1, &LittleArrows::up, this, &SentenceWindow::LittleArrows1_Up);
    connect(m_littleArrows1, &LittleArrows::down, this, &SentenceWindow::LittleArrows1_Down);
}

qint64 SentenceWindow::getCatNo() const
{
    return NumberEntry::fieldNumber(m_catNoEditField->text());
}

qint64 SentenceWindow::getSubNo() const
{
    return NumberEntry::fieldNumber(m_subNoEditField->text());
}

SentenceWindow::NumberLine SentenceWindow::lookUpNumberLine() const
{
    NumberLine result;
    const qint64 sentenceNumber = getCatNo();
    const qint64 lineNumber = sentenceNumber > 0 ? getSubNo() : 0;
    if (!NumberEntry::isComplete(sentenceNumber, lineNumber))
        return result;
    const PreferencesClass *prefs = App().pPrefs.get();
    const bool du = prefs && prefs->GetUseDu();
    result.line = App().getSentence2Number(sentenceNumber, lineNumber, getClass(), du);
    if (result.line.isEmpty()) {
        const QString other = App().getSentence2Number(sentenceNumber, lineNumber, getClass(), !du);
        const NumberEntry::MissingLine missing = NumberEntry::missingLine(other, du);
        result.missingMessage = missing.message;
        if (missing.otherFormUsed)
            result.line = other;
    }
    return result;
}

void SentenceWindow::updateSentence2Number()
{
    // The line follows every keystroke and every change of the student. Only
    // a new number is worth a sheet, and only once it is finished: a new
    // first name or sex just recomposes the line shown.
    const QString catNo = m_catNoEditField->text();
    const QString subNo = m_subNoEditField->text();
    if (catNo != m_lookedUpCatNo || subNo != m_lookedUpSubNo) {
        m_lookedUpCatNo = catNo;
        m_lookedUpSubNo = subNo;
        m_numberAwaitingAnswer = true;
        m_numberPauseTimer->start();
    }
    m_sentenceEditField->setPlainText(composeForStudent(lookUpNumberLine().line));
}

void SentenceWindow::answerFinishedNumber()
{
    m_numberPauseTimer->stop();
    // Cleared before the sheet: the focus it takes must not ask again.
    if (!m_numberAwaitingAnswer)
        return;
    m_numberAwaitingAnswer = false;
    const NumberLine found = lookUpNumberLine();
    if (found.missingMessage)
        App().ShowOKSheetDialog(SentenceWindowTexts::NumberInvalidTitle, *found.missingMessage,
                                SentenceWindowTexts::OKCaption);
}

void SentenceWindow::CatNoEditField_KeyDown(int key)
{
    if (isReturn(key)) {
        answerFinishedNumber();
        m_catNoEditField->clearFocus();
    }
}

void SentenceWindow::SubNoEditField_KeyDown(int key)
{
    if (isReturn(key)) {
        answerFinishedNumber();
        m_subNoEditField->clearFocus();
    }
}

void SentenceWindow::SubNoEditField_LostFocus(Qt::FocusReason reason)
{
    // Return leaves the line number with the focus nowhere; it goes back to
    // the sentence number, ready for the next number. Where the teacher
    // sends the focus (a click, Tab) or another window takes it, it stays:
    // otherwise the sentence field could never be reached to edit the line.
    switch (reason) {
    case Qt::MouseFocusReason:
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::MenuBarFocusReason:
        return;
    default:
        break;
    }
    if (QApplication::focusWidget())
        return;
    m_catNoEditField->setFocus(Qt::OtherFocusReason);
}

void SentenceWindow::LittleArrows1_Up()
{
    // A click on an arrow gives a whole number at once.
    m_subNoEditField->setText(NumberEntry::stepUp(m_subNoEditField->text()));
    answerFinishedNumber();
}

void SentenceWindow::LittleArrows1_Down()
{
    m_subNoEditField->setText(NumberEntry::stepDown(m_subNoEditField->text()));
    answerFinishedNumber();
}
