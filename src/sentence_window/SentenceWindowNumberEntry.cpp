// The page "Nummerneingabe": a sentence line looked up by its sentence number
// and line number, shown composed for the student.
#include "sentence_window/SentenceWindow.h"

#include "app/App.h"
#include "app/ExtendedEditField.h"
#include "sentence_window/EventHook.h"
#include "sentence_window/NumberEntry.h"
#include "sentence_window/SentenceWindowControls.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>

namespace {

bool isReturn(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

void SentenceWindow::BindNumberEntryEvents()
{
    connect(m_catNoEditField, &QLineEdit::textChanged, this, &SentenceWindow::updateSentence2Number);
    connect(m_subNoEditField, &QLineEdit::textChanged, this, &SentenceWindow::updateSentence2Number);
    EventHook::install(m_catNoEditField, [this](QEvent *event) {
        if (event->type() == QEvent::KeyPress)
            CatNoEditField_KeyDown(static_cast<QKeyEvent *>(event)->key());
        return false;
    });
    EventHook::install(m_subNoEditField, [this](QEvent *event) {
        if (event->type() == QEvent::KeyPress)
            SubNoEditField_KeyDown(static_cast<QKeyEvent *>(event)->key());
        else if (event->type() == QEvent::FocusOut)
            SubNoEditField_LostFocus(static_cast<QFocusEvent *>(event)->reason());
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

void SentenceWindow::updateSentence2Number()
{
    // The sheet waits for the teacher; whatever asks for a look-up meanwhile
    // is answered once the sheet is gone, with the fields as they are then.
    if (m_numberLookupRunning) {
        m_numberLookupAgain = true;
        return;
    }
    m_numberLookupRunning = true;
    const QPointer<SentenceWindow> self(this);
    do {
        m_numberLookupAgain = false;
        const QString catNo = m_catNoEditField->text();
        const QString subNo = m_subNoEditField->text();
        // A new number that has no line is worth a sheet, also while it is
        // typed digit by digit. A new first name or sex only recomposes the
        // line shown: a sheet at every keystroke of a name would say nothing
        // new.
        const bool newNumber = catNo != m_lookedUpCatNo || subNo != m_lookedUpSubNo;
        m_lookedUpCatNo = catNo;
        m_lookedUpSubNo = subNo;

        QString line;
        const qint64 sentenceNumber = getCatNo();
        const qint64 lineNumber = sentenceNumber > 0 ? getSubNo() : 0;
        if (NumberEntry::isComplete(sentenceNumber, lineNumber)) {
            const PreferencesClass *prefs = App().pPrefs.get();
            const bool du = prefs && prefs->GetUseDu();
            line = App().getSentence2Number(sentenceNumber, lineNumber, getClass(), du);
            if (line.isEmpty()) {
                const QString other = App().getSentence2Number(sentenceNumber, lineNumber, getClass(), !du);
                const NumberEntry::MissingLine missing = NumberEntry::missingLine(other, du);
                if (newNumber)
                    App().ShowOKSheetDialog(SentenceWindowTexts::NumberInvalidTitle, missing.message,
                                            SentenceWindowTexts::OKCaption);
                if (!self)
                    return;
                if (missing.otherFormUsed)
                    line = other;
            }
        }
        m_sentenceEditField->setPlainText(composeForStudent(line));
    } while (m_numberLookupAgain);
    m_numberLookupRunning = false;
}

void SentenceWindow::CatNoEditField_KeyDown(int key)
{
    if (isReturn(key))
        m_catNoEditField->clearFocus();
}

void SentenceWindow::SubNoEditField_KeyDown(int key)
{
    if (isReturn(key))
        m_subNoEditField->clearFocus();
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
    m_subNoEditField->setText(NumberEntry::stepUp(m_subNoEditField->text()));
}

void SentenceWindow::LittleArrows1_Down()
{
    m_subNoEditField->setText(NumberEntry::stepDown(m_subNoEditField->text()));
}
