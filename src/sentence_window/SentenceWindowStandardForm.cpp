// The page "Standardisierte Form": a standard sentence of a category, with an
// optional appendix, joined and composed into an editable text.
#include "sentence_window/SentenceWindow.h"

#include "app/App.h"
#include "app/EndOfLine.h"
#include "app/UiServices.h"
#include "sentence_window/BrowserContent.h"
#include "sentence_window/SentenceWindowControls.h"
#include "sentence_window/StandardForm.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QSignalBlocker>

namespace {

// One row per line of a list text, empty lines included; none for "".
QStringList rowsOf(const QString &text)
{
    return text.isEmpty() ? QStringList() : text.split(Platform::EndOfLine);
}

QString selectedText(const QListWidget *list)
{
    const QList<QListWidgetItem *> selected = list->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

int selectedRow(const QListWidget *list)
{
    const QList<QListWidgetItem *> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

} // namespace

void SentenceWindow::BindStandardFormEvents()
{
    connect(m_stdCategoriesPopupMenu, &QComboBox::currentIndexChanged, this,
            &SentenceWindow::StdCategoriesPopupMenu_Change);
    for (RowListBox *list : {m_standardSentencesListBox, m_standardAppendicesListBox}) {
        list->cellBackgroundPaint = [this](QPainter &g, const QRect &cell, int row, int column) {
            return ListRows_CellBackgroundPaint(g, cell, row, column);
        };
        // A row dragged out is the row alone, composed: no full stop, no
        // appendix.
        list->dragRowText = [this, list](int row) {
            const QListWidgetItem *item = list->item(row);
            return item ? composeForStudent(item->text()) : QString();
        };
        connect(list, &QListWidget::itemDoubleClicked, this, &SentenceWindow::StandardListBox_DoubleClick);
    }
    connect(m_standardSentencesListBox, &QListWidget::itemSelectionChanged, this,
            &SentenceWindow::StandardSentencesListBox_Change);
    connect(m_standardAppendicesListBox, &QListWidget::itemSelectionChanged, this,
            &SentenceWindow::StandardAppendicesListBox_Change);
}

void SentenceWindow::InitStdCategoriesPopUp()
{
    bool selected = false;
    {
        // Emptying the pop-up is no choice of the teacher's and fills nothing.
        const QSignalBlocker blocker(m_stdCategoriesPopupMenu);
        m_stdCategoriesPopupMenu->clear();
        m_stdCategoriesPopupMenu->addItems(BrowserContent::categoryRows(App().pStdKVCategories));
        if (m_stdCategoriesPopupMenu->count() > 0) {
            m_stdCategoriesPopupMenu->setCurrentIndex(0);
            selected = true;
        }
    }
    if (selected) {
        StdCategoriesPopupMenu_Change();
        return;
    }
    // A database without standard sentences: nothing of the previous one
    // stays on the page to be picked or handed over.
    {
        const QSignalBlocker sentences(m_standardSentencesListBox);
        const QSignalBlocker appendices(m_standardAppendicesListBox);
        m_standardSentencesListBox->clear();
        m_standardAppendicesListBox->clear();
    }
    FillCompleteStdSentence(QString());
}

void SentenceWindow::StdCategoriesPopupMenu_Change()
{
    FillSentenceListBoxStd();
    FillCompleteStdSentence(formCompleteStdSentence());
}

QString SentenceWindow::getCategoryStd() const
{
    return m_stdCategoriesPopupMenu->currentIndex() >= 0 ? m_stdCategoriesPopupMenu->currentText() : QString();
}

void SentenceWindow::FillSentenceListBoxStd()
{
    if (m_stdCategoriesPopupMenu->currentIndex() < 0) {
        App().ui().msgBox(SentenceWindowTexts::StdSentenceFillError);
        return;
    }
    const QStringList sentences = rowsOf(App().GetSentences2CategoryStd(getCategoryStd()));
    {
        const QSignalBlocker blocker(m_standardSentencesListBox);
        m_standardSentencesListBox->clear();
        m_standardSentencesListBox->addItems(sentences);
        if (!sentences.isEmpty())
            m_standardSentencesListBox->setCurrentRow(0);
    }
    // The first sentence's appendices; without a sentence the appendix list
    // empties, rather than keep the previous category's appendices.
    StandardSentencesListBox_Change();
}

void SentenceWindow::FillSentenceListBoxStdAppendix()
{
    if (m_stdCategoriesPopupMenu->currentIndex() < 0) {
        App().ui().msgBox(SentenceWindowTexts::StdAppendixFillError);
        return;
    }
    // Row i of the list is standard sentence i + 1 of its category; with no
    // sentence selected this asks for sentence 0, which has no appendices.
    const qint64 sentenceNumber = selectedRow(m_standardSentencesListBox) + 1;
    const QStringList appendices = rowsOf(App().GetAppendices2StdSentences(getCategoryStd(), sentenceNumber));
    const QSignalBlocker blocker(m_standardAppendicesListBox);
    m_standardAppendicesListBox->clear();
    m_standardAppendicesListBox->addItems(appendices);
}

void SentenceWindow::StandardSentencesListBox_Change()
{
    FillSentenceListBoxStdAppendix();
    FillCompleteStdSentence(formCompleteStdSentence());
}

void SentenceWindow::StandardAppendicesListBox_Change()
{
    FillCompleteStdSentence(formCompleteStdSentence());
}

QString SentenceWindow::formCompleteStdSentence()
{
    const QString joined = StandardForm::joinStandardSentence(selectedText(m_standardSentencesListBox),
                                                              selectedText(m_standardAppendicesListBox));
    return joined.isEmpty() ? QString() : composeForStudent(joined);
}

void SentenceWindow::FillCompleteStdSentence(const QString &sentence)
{
    m_completeStdSentenceEditField->setPlainText(sentence);
}

QString SentenceWindow::GetCompleteStdSentence() const
{
    return m_completeStdSentenceEditField->toPlainText();
}

void SentenceWindow::StandardListBox_DoubleClick()
{
    // Either list hands over the complete standard sentence of this page,
    // which the double-click's first click has just composed: a sentence
    // picked on another page has no business here.
    App().TransferSentence(GetCompleteStdSentence());
}
