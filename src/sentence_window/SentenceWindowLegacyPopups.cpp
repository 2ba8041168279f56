// The hidden two-level choice of a criterion: one pop-up with every
// criterion of the class level, one with the sections. Code alone fills and
// selects them; every content load fills the sentence list through them once,
// before the category browser fills it again.
#include "sentence_window/SentenceWindow.h"

#include "app/App.h"
#include "app/EndOfLine.h"
#include "app/NumberText.h"
#include "app/UiServices.h"
#include "sentence_window/BrowserContent.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace {

bool useDuSentences()
{
    return App::instance() && App().pPrefs && App().pPrefs->pUseDuSentences;
}

QString selectedText(const QComboBox *popup)
{
    return popup->currentIndex() < 0 ? QString() : popup->currentText();
}

} // namespace

void SentenceWindow::InitCategoriesPopUp()
{
    const QStringList criteria = BrowserContent::categoryRows(App().pKVCategories);
    {
        // Emptying and refilling select nothing that anyone should load:
        // the fill runs once, for the row selected at the end.
        const QSignalBlocker blocker(m_categoriesPopupMenu);
        m_categoriesPopupMenu->clear();
        m_categoriesPopupMenu->addItems(criteria);
        m_categoriesPopupMenu->setCurrentIndex(criteria.isEmpty() ? -1 : 0);
    }
    if (!criteria.isEmpty())
        CategoriesPopupMenu_Change();
}

void SentenceWindow::CategoriesPopupMenu_Change()
{
    FillSentenceListBox();
}

void SentenceWindow::CatSectionPopupMenu_Change()
{
    if (!App().pIsStartingUp)
        FillSentenceListBox();
}

QString SentenceWindow::getCategory() const
{
    return selectedText(m_categoriesPopupMenu);
}

QString SentenceWindow::getSection() const
{
    return selectedText(m_catSectionPopupMenu);
}

void SentenceWindow::FillSentenceListBox()
{
    SetSentenceListEditable(false);
    const int section = m_catSectionPopupMenu->currentIndex();
    const int category = m_categoriesPopupMenu->currentIndex();
    if (section < 0 || category < 0) {
        App().ui().msgBox(SentenceWindowTexts::LegacyFillError + Platform::EndOfLine +
                          SentenceWindowTexts::LegacySectionIndex + QString::number(section) + Platform::EndOfLine +
                          SentenceWindowTexts::LegacyCategoryIndex + QString::number(category));
        return;
    }
    const QString key = getCategory() + QLatin1Char(' ') + getSection();
    const bool useDu = useDuSentences();
    const qint64 classLevel = leadingInteger(getClass());
    const QString block = App().GetSentences2Category(key, classLevel, useDu, false);
    pCurrClass = classLevel;
    pCurrUseDu = useDu;
    m_sentenceListSource = SentenceListSource{QString(), QString(), QString(), QString(), key};
    InitSentenceList(BrowserContent::sentenceListText(block, useDu));
}
