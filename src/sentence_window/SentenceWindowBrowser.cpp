// The sentence window's content: the class level, the category browser down
// to the sentence list, picking sentences for the student and handing the
// text of the page in front over.
#include "sentence_window/SentenceWindow.h"

#include "app/AccessibleNames.h"
#include "app/App.h"
#include "app/ExtendedEditField.h"
#include "app/NumberText.h"
#include "sentence_window/BrowserContent.h"
#include "sentence_window/SentenceWindowControls.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>

namespace {

// Gives null when no App instance exists, so every caller must check the result before reading a
// preference.
PreferencesClass *preferences()
{
    return App::instance() ? App().pPrefs.get() : nullptr;
}

// With no preferences, sentences are fetched and listed in their non-Du form.
bool useDuSentences()
{
    const PreferencesClass *prefs = preferences();
    return prefs && prefs->pUseDuSentences;
}

// Gives the first row in selectedItems order, or an empty string when nothing is selected;
// FillSentenceListBox treats an empty category as not chosen.
QString selectedText(const QListWidget *list)
{
    const QList<QListWidgetItem *> selected = list->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

} // namespace

// --- Student ---

QString SentenceWindow::getSex() const
{
    // A combo with no current entry (index -1) gives an empty sex, which composeForStudent counts
    // as not male.
    return m_sexPopupMenu->currentIndex() >= 0 ? m_sexPopupMenu->currentText() : QString();
}

QString SentenceWindow::getName() const
{
    const QString name = m_prenameEditField->text();
    // An empty prename field still gives KV_formSentence a name: "_" stands in its place.
    return name.isEmpty() ? QStringLiteral("_") : name;
}

QString SentenceWindow::getClass() const
{
    return m_classesPopupMenu->currentText();
}

QString SentenceWindow::composeForStudent(const QString &sentenceTemplate) const
{
    // The male flag is true only when the shown sex text equals SentenceWindowTexts::Male; any
    // other text, including an empty one, composes the other form.
    return App().KV_formSentence(sentenceTemplate, getSex() == SentenceWindowTexts::Male, getName());
}

void SentenceWindow::PrenameEditField_Open()
{
    App().ReposEditField(m_prenameEditField);
}

void SentenceWindow::PrenameEditField_TextChange()
{
    // Collected picks are rewritten with the new name first, then the number-list and complete
    // standard sentences are rebuilt from the same name.
    recomposePick();
    updateSentence2Number();
    FillCompleteStdSentence(formCompleteStdSentence());
}

void SentenceWindow::SexPopupMenu_Open()
{
    App().ReposPopupMenu(m_sexPopupMenu);
    // Resetting to the first entry under a blocker keeps SexPopupMenu_Change from recomposing
    // anything while the menu is only being placed.
    const QSignalBlocker blocker(m_sexPopupMenu);
    m_sexPopupMenu->setCurrentIndex(0);
}

void SentenceWindow::SexPopupMenu_Change()
{
    // During startup the picks and the number sentence are left alone, but the complete standard
    // sentence is still filled.
    if (!App().pIsStartingUp) {
        recomposePick();
        updateSentence2Number();
    }
    FillCompleteStdSentence(formCompleteStdSentence());
}

// --- Class level and content ---

void SentenceWindow::ClassesPopupMenu_Open()
{
    const PreferencesClass *prefs = preferences();
    // Without preferences the stored class is taken as 1; offeredClassLevel maps it to a level the
    // menu offers.
    const qint64 level = BrowserContent::offeredClassLevel(prefs ? prefs->GetLastClass() : 1);
    {
        // Showing the stored class loads nothing: the window's Open loads
        // the content once, for this class.
        const QSignalBlocker blocker(m_classesPopupMenu);
        // Menu rows count from LowestClassLevel: level LowestClassLevel + 2 is row 2.
        // ClassesPopupMenu_Change adds the offset back.
        m_classesPopupMenu->setCurrentIndex(int(level - BrowserContent::LowestClassLevel));
    }
    App().ReposPopupMenu(m_classesPopupMenu);
}

void SentenceWindow::ClassesPopupMenu_Change()
{
    // A cleared menu (index -1) or startup loads nothing.
    if (App().pIsStartingUp || m_classesPopupMenu->currentIndex() < 0)
        return;
    getContent(m_classesPopupMenu->currentIndex() + BrowserContent::LowestClassLevel);
}

bool SentenceWindow::getContent(qint64 classLevel)
{
    // The class is stored before anything is fetched, so the preferences name it even when a later
    // step changes nothing.
    if (PreferencesClass *prefs = preferences())
        prefs->SetLastClass(classLevel);
    const QString level = QString::number(classLevel);
    App().GetCategories(level);
    App().GetStdCategories();
    // The orienting list is rebuilt at once only while its page (3) is in front; otherwise the
    // flag defers that work.
    if (m_tabPanel1->value() == 3)
        InitOrientingListBox();
    else
        pOrientingListBoxNeedsUpdate = true;
    InitCategoriesPopUp();
    InitStdCategoriesPopUp();
    // The super-category list is filled last; its fill selects row 0 and cascades down to the
    // sentence list.
    App().GetSuperCategories(level);
    InitSuperCatList();
    return true;
}

// --- Category browser ---

void SentenceWindow::fillCategoryList(CategoryListBox *list, const QString &lines, void (SentenceWindow::*change)())
{
    // Rows are added with signals blocked, so the change handler runs exactly once, after the list
    // is complete, rather than once per row.
    bool selected = false;
    {
        const QSignalBlocker blocker(list);
        list->clear();
        list->addItems(BrowserContent::categoryRows(lines));
        if (list->count() > 0) {
            list->setCurrentRow(0);
            selected = true;
        }
    }
    // Selecting row 0 cascades to the next list to the right; an empty list instead empties
    // everything to its right.
    if (selected)
        (this->*change)();
    else
        clearBrowserRightOf(list);
}

void SentenceWindow::clearBrowserRightOf(CategoryListBox *list)
{
    // Nothing is selected here, so nothing to the right belongs to the
    // class level or the criterion shown: those lists are emptied rather
    // than left showing what they showed for the previous selection.
    const QList<CategoryListBox *> levels = {m_superCatListBox, m_mainCatListBox, m_subCatListBox,
                                             m_subCatSectionListBox};
    // Starts one level right of `list`: for m_mainCatListBox (index 1) it empties the sub-category
    // and section lists. A list not in `levels` gives indexOf -1, so i starts at 0 and nothing is
    // cleared.
    for (qsizetype i = levels.indexOf(list) + 1; i > 0 && i < levels.size(); ++i) {
        const QSignalBlocker blocker(levels.at(i));
        levels.at(i)->clear();
    }
    // Ending edit mode finishes an open cell edit, so it is stored to its own source before the
    // sentence list is emptied.
    SetSentenceListEditable(false);
    const QSignalBlocker blocker(m_sentenceListBox);
    m_sentenceListBox->clear();
}

void SentenceWindow::InitSuperCatList()
{
    fillCategoryList(m_superCatListBox, App().pKVSuperCategories, &SentenceWindow::SuperCatListBox_Change);
}

void SentenceWindow::InitMainCatList()
{
    fillCategoryList(m_mainCatListBox, App().pKVMainCategories, &SentenceWindow::MainCatListBox_Change);
}

void SentenceWindow::InitSubCatList()
{
    fillCategoryList(m_subCatListBox, App().pKVSubCategories, &SentenceWindow::SubCatListBox_Change);
}

void SentenceWindow::InitSubCatSectionList()
{
    fillCategoryList(m_subCatSectionListBox, App().pKVSubCatSections, &SentenceWindow::SubCatSectionListBox_Change);
}

void SentenceWindow::SuperCatListBox_Change()
{
    // Each level fetches the rows of the next from the selections to its left, keeps them in App,
    // and fills the next list, which continues the cascade.
    App().pKVMainCategories = App().GetMainCats(getClass(), getCurrSuperCategory());
    InitMainCatList();
}

void SentenceWindow::MainCatListBox_Change()
{
    App().pKVSubCategories = App().GetSubCats(getClass(), getCurrSuperCategory(), getCurrMainCategory());
    InitSubCatList();
}

void SentenceWindow::SubCatListBox_Change()
{
    App().pKVSubCatSections =
        App().GetSubCatSections(getClass(), getCurrSuperCategory(), getCurrMainCategory(), getCurrSubCategory());
    InitSubCatSectionList();
}

void SentenceWindow::SubCatSectionListBox_Change()
{
    const bool useDu = useDuSentences();
    const QString superCat = getCurrSuperCategory();
    const QString mainCat = getCurrMainCategory();
    const QString subCat = getCurrSubCategory();
    const QString section = getCurrSection();
    // An empty section still loads sentences; only the three category levels are required.
    FillSentenceListBox(superCat, mainCat, subCat, section, useDu);
}

void SentenceWindow::FillSentenceListBox(const QString &superCat, const QString &mainCat, const QString &subCat,
                                         const QString &section, bool useDu)
{
    // Edit mode ends before anything is checked, so an open edit is stored against the old source
    // before pCurrClass and m_sentenceListSource change.
    SetSentenceListEditable(false);
    if (superCat.isEmpty() || mainCat.isEmpty() || subCat.isEmpty())
        return;
    // The class level is the leading integer of the class menu's text.
    const qint64 classLevel = leadingInteger(getClass());
    const QString block = App().GetSentences2Category(superCat, mainCat, subCat, section, classLevel, useDu, false);
    // Class, Du form and category path are kept so that SaveSentences stores an edited list where
    // it was loaded from; an empty key makes it use the category path.
    pCurrClass = classLevel;
    pCurrUseDu = useDu;
    m_sentenceListSource = SentenceListSource{superCat, mainCat, subCat, section, QString()};
    InitSentenceList(BrowserContent::sentenceListText(block, useDu));
}

void SentenceWindow::InitSentenceList(const QString &text)
{
    // A new list selects no row, so loading never picks a sentence.
    const QSignalBlocker blocker(m_sentenceListBox);
    m_sentenceListBox->clear();
    m_sentenceListBox->addItems(BrowserContent::sentenceRows(text));
    m_sentenceListBox->scrollToTop();
}

QString SentenceWindow::getCurrSuperCategory() const
{
    return selectedText(m_superCatListBox);
}

QString SentenceWindow::getCurrMainCategory() const
{
    return selectedText(m_mainCatListBox);
}

QString SentenceWindow::getCurrSubCategory() const
{
    return selectedText(m_subCatListBox);
}

QString SentenceWindow::getCurrSection() const
{
    return selectedText(m_subCatSectionListBox);
}

// --- Picking ---

void SentenceWindow::SentenceListBox_Change()
{
    updateSentenceFromList();
}

void SentenceWindow::updateSentenceFromList()
{
    // Holding Alt, or having the collect button checked, appends the pick to the collected text
    // instead of replacing it.
    const bool altHeld = QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier);
    pickSentence(altHeld || m_collectButton->isChecked());
}

void SentenceWindow::pickSentence(bool append)
{
    const QList<QListWidgetItem *> selected = m_sentenceListBox->selectedItems();
    if (selected.isEmpty())
        return;
    // Only the first selected row is picked; the result of pick replaces the field's whole text.
    showCollected(m_collectedTemplates.pick(m_sentenceFromListField->toPlainText(), selected.first()->text(), append,
                                            studentComposer()));
}

void SentenceWindow::recomposePick()
{
    // Without a value from recomposed, the field keeps its text untouched.
    if (const auto text = m_collectedTemplates.recomposed(m_sentenceFromListField->toPlainText(), studentComposer()))
        showCollected(*text);
}

CollectedTemplates::Compose SentenceWindow::studentComposer() const
{
    // The composer captures this, so it must not be kept past the window's life.
    return [this](const QString &sentenceTemplate) { return composeForStudent(sentenceTemplate); };
}

void SentenceWindow::showCollected(const QString &text)
{
    m_sentenceFromListField->setPlainText(text);
    // The cursor goes to the end, so typing continues after the last picked sentence.
    m_sentenceFromListField->moveCursor(QTextCursor::End);
}

void SentenceWindow::SentenceListBox_DoubleClick()
{
    // In edit mode a double click opens the cell editor (CellEditTriggers) instead of handing the
    // sentence over.
    if (!IsSentenceListEditable())
        sentenceDoubleClick();
}

void SentenceWindow::sentenceDoubleClick()
{
    const QList<QListWidgetItem *> selected = m_sentenceListBox->selectedItems();
    if (selected.isEmpty())
        return;
    App().TransferSentence(composeForStudent(selected.first()->text()));
}

QString SentenceWindow::SentenceListBox_DragRow(int row) const
{
    const QListWidgetItem *item = m_sentenceListBox->item(row);
    // A row out of range drags an empty text.
    return item ? composeForStudent(item->text()) : QString();
}

bool SentenceWindow::SentenceListBox_CellBackgroundPaint(QPainter &g, const QRect &cell, int row, int) const
{
    // Rows alternate colours: row 0 uses list colour 1, row 3 uses colour 2.
    g.fillRect(cell, App().GetListColor(row % 2 == 0 ? 1 : 2));
    return false;
}

void SentenceWindow::CollectButton_Action()
{
    resizeCatBrowser();
}

void SentenceWindow::TrashcanButton_Action()
{
    m_sentenceFromListField->clear();
}

// --- Hand-over and status line ---

void SentenceWindow::TransferNumListButton_Action()
{
    DoTransfer();
}

void SentenceWindow::DoTransfer()
{
    App().TransferSentence(GetTransferSentence());
}

QString SentenceWindow::GetTransferSentence()
{
    // Pages 0 and 4 give their text as it stands; pages 1 to 3 compose their raw text for the
    // student; any other page gives an empty sentence.
    switch (m_tabPanel1->value()) {
    case 0:
        // Its sentences were composed when they were picked.
        return m_sentenceFromListField->toPlainText();
    case 1:
        return composeForStudent(m_sentenceEditField->toPlainText());
    case 2:
        return composeForStudent(App().getSentences2NumList(m_numListEditField->toPlainText(), getClass()));
    case 3:
        return composeForStudent(doOrientingListSentences());
    case 4:
        return GetCompleteStdSentence();
    default:
        return QString();
    }
}

void SentenceWindow::NumListEditField_KeyDown(int key)
{
    // Return or Enter leaves the number list by dropping its focus rather than adding a line
    // break.
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        m_numListEditField->clearFocus();
}

void SentenceWindow::ShowTargetProcessName()
{
    if (const PreferencesClass *prefs = preferences())
        AccessibleNames::showText(m_targetProcNameField, prefs->GetTargetProcessName());
}

void SentenceWindow::ClipReadyTimer_Action()
{
    // When the timer fires, the target process name shown is cleared.
    AccessibleNames::showText(m_targetProcNameField, QString());
}
