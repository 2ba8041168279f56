// The list font of the sentence window, and the heights on the page
// "Satzliste" fitted to it, to the window's size and to collect mode.
#include "sentence_window/SentenceWindow.h"

#include "app/App.h"
#include "app/ShellFonts.h"
#include "sentence_window/BrowserGeometry.h"
#include "sentence_window/SentenceWindowControls.h"

#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QToolButton>

namespace {

// The height of the rows of a category list. An empty list has no row to
// measure; a row in a list of the same kind and font has the height its rows
// will have.
int rowHeight(const QListWidget *list)
{
    if (list->count() > 0)
        return list->sizeHintForRow(0);
    QListWidget probe;
    probe.setFont(list->font());
    probe.setUniformItemSizes(true);
    probe.addItem(QStringLiteral("1"));
    return probe.sizeHintForRow(0);
}

} // namespace

void SentenceWindow::UpdateListFont()
{
    const PreferencesClass *prefs = App::instance() ? App().pPrefs.get() : nullptr;
    SetListFont(prefs ? prefs->GetListFontName() : SentenceWindowTexts::SystemFontName,
                prefs ? prefs->GetListFontSize() : PreferencesClass::DefaultListFontSize);
}

void SentenceWindow::SetListFont(const QString &name, qint64 size)
{
    // A size no teacher can choose gives the default.
    QFont font = ShellFonts::systemFont(
        int(PreferencesClass::isChoosableListFontSize(size) ? size : PreferencesClass::DefaultListFontSize));
    if (name != SentenceWindowTexts::SystemFontName)
        font.setFamily(name);
    const QList<QWidget *> controls = {m_sentenceListBox, m_sentenceFromListField, m_superCatListBox, m_mainCatListBox,
                                       m_subCatListBox,   m_subCatSectionListBox,  m_orientingListBox};
    for (QWidget *control : controls) {
        control->setFont(font);
        if (auto *view = qobject_cast<QAbstractItemView *>(control))
            view->doItemsLayout();
        control->update();
    }
    resizeCatBrowser();
}

void SentenceWindow::resizeCatBrowser()
{
    BrowserGeometry::Input input;
    input.rowHeight = rowHeight(m_subCatSectionListBox);
    input.browserTop = m_superCatListBox->y();
    input.collectTop = m_sentenceFromListField->y();
    input.collectHeight = m_sentenceFromListField->height();
    input.collectMode = m_collectButton->isChecked();
    input.collectBaseHeight = int(pDefaultSentenceFromListHeight);
    const BrowserGeometry::Fit fit = BrowserGeometry::fit(input);

    pDefaultHeightBrowserLists = fit.browserHeight;
    for (QWidget *list : {static_cast<QWidget *>(m_superCatListBox), static_cast<QWidget *>(m_mainCatListBox),
                          static_cast<QWidget *>(m_subCatListBox), static_cast<QWidget *>(m_subCatSectionListBox)})
        list->resize(list->width(), fit.browserHeight);
    const QRect collect = m_sentenceFromListField->geometry();
    m_sentenceFromListField->setGeometry(collect.x(), fit.collectTop, collect.width(), fit.collectHeight);
    const QRect sentences = m_sentenceListBox->geometry();
    m_sentenceListBox->setGeometry(sentences.x(), fit.sentenceListTop, sentences.width(), fit.sentenceListHeight);
}

void SentenceWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // The desktop does not say when the user lets go of the window's edge,
    // so the heights are fitted at every step of a drag; that leaves them as
    // one fitting at the end of the drag would. Before its controls exist the
    // window has nothing to fit.
    if (m_sentenceFromListField)
        resizeCatBrowser();
}
