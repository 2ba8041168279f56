// Correcting and extending the stored sentence lists in place: the actions
// button, edit mode, and storing an edited list where it was loaded from.
#include "sentence_window/SentenceWindow.h"

#include "app/App.h"
#include "app/UiServices.h"
#include "prefs_dialog/PrefsDialog.h"
#include "sentence_window/SentenceListBlock.h"
#include "sentence_window/SentenceWindowControls.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QToolButton>

#include <functional>

namespace {

constexpr QAbstractItemView::EditTriggers CellEditTriggers =
    QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed;

// Edits a sentence in a line field and tells the window when an edit begins
// and when the teacher changes its text; the end of an edit is the
// delegate's commitData signal. Rows look and measure as the list's own
// delegate has them.
class SentenceCellDelegate : public QStyledItemDelegate {
public:
    SentenceCellDelegate(QAbstractItemDelegate *rowLook, QObject *parent)
        : QStyledItemDelegate(parent), m_rowLook(rowLook)
    {}

    std::function<void()> editStarted;
    std::function<void()> textChanged;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        m_rowLook->paint(painter, option, index);
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return m_rowLook->sizeHint(option, index);
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        // Only typing counts as a change: the text the editor starts with is
        // set by code.
        if (auto *line = qobject_cast<QLineEdit *>(editor)) {
            connect(line, &QLineEdit::textEdited, this, [this] {
                if (textChanged)
                    textChanged();
            });
        }
        m_editor = editor;
        if (editStarted)
            editStarted();
        return editor;
    }

    void destroyEditor(QWidget *editor, const QModelIndex &index) const override
    {
        if (m_editor == editor)
            m_editor = nullptr;
        QStyledItemDelegate::destroyEditor(editor, index);
    }

    // Ends an edit still open as Return would: its text goes into the row,
    // and the edit counts as finished.
    void finishOpenEdit()
    {
        QWidget *editor = m_editor;
        if (!editor)
            return;
        Q_EMIT commitData(editor);
        Q_EMIT closeEditor(editor, QAbstractItemDelegate::NoHint);
    }

private:
    QAbstractItemDelegate *m_rowLook;
    mutable QPointer<QWidget> m_editor;
};

QStringList rowTexts(const QListWidget *list)
{
    QStringList rows;
    for (int row = 0; row < list->count(); ++row)
        rows << list->item(row)->text();
    return rows;
}

void setRowsEditable(QListWidget *list, bool editable)
{
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem *item = list->item(row);
        item->setFlags(editable ? item->flags() | Qt::ItemIsEditable : item->flags() & ~Qt::ItemIsEditable);
    }
}

} // namespace

void SentenceWindow::BindEditingEvents()
{
    connect(m_actionsButton->menu(), &QMenu::triggered, this,
            [this](QAction *row) { ActionsButton_Action(row->text()); });

    auto *cells = new SentenceCellDelegate(m_sentenceListBox->itemDelegate(), m_sentenceListBox);
    cells->editStarted = [this] { SentenceListBox_CellGotFocus(); };
    cells->textChanged = [this] { SentenceListBox_CellTextChange(); };
    m_sentenceListBox->setItemDelegate(cells);
    // Connected after the list's own connection, so the edited text is in
    // the row when the edit counts as finished.
    connect(cells, &QAbstractItemDelegate::commitData, this, [this] { SentenceListBox_CellAction(); });

    connect(m_categoriesPopupMenu, &QComboBox::currentIndexChanged, this, &SentenceWindow::CategoriesPopupMenu_Change);
    connect(m_catSectionPopupMenu, &QComboBox::currentIndexChanged, this, &SentenceWindow::CatSectionPopupMenu_Change);
}

// --- Actions button ---

void SentenceWindow::InitActionsMenuItems()
{
    QMenu *menu = m_actionsButton->menu();
    // Rebuilt also while one of its rows is being chosen: that row is
    // deleted only once its choice has been handled.
    const QList<QAction *> rows = menu->actions();
    for (QAction *row : rows) {
        menu->removeAction(row);
        if (row->parent() == menu)
            row->deleteLater();
    }
    QAction *editable = menu->addAction(SentenceWindowTexts::ListEditableItem);
    QAction *notEditable = menu->addAction(SentenceWindowTexts::ListNotEditableItem);
    // The row of the present mode is marked.
    const bool editing = IsSentenceListEditable();
    editable->setCheckable(true);
    editable->setChecked(editing);
    notEditable->setCheckable(true);
    notEditable->setChecked(!editing);
    menu->addSeparator();
    menu->addAction(SentenceWindowTexts::PreferencesItem);
}

void SentenceWindow::ActionsButton_Action(const QString &caption)
{
    if (caption == SentenceWindowTexts::ListEditableItem) {
        SetSentenceListEditable(true);
    } else if (caption == SentenceWindowTexts::ListNotEditableItem) {
        SetSentenceListEditable(false);
        if (QWidget *focused = focusWidget())
            focused->clearFocus();
    } else if (caption == SentenceWindowTexts::PreferencesItem) {
        PrefsDialog::instance()->Show();
        InitActionsMenuItems();
    }
}

// --- Edit mode ---

void SentenceWindow::SetSentenceListEditable(bool editable)
{
    if (editable) {
        if (!App().SentenceDBisEditable()) {
            App().ui().beep();
            const QPointer<SentenceWindow> self(this);
            const int answer = App().ShowMessageDialog(
                SentenceWindowTexts::DatabaseReadOnly, SentenceWindowTexts::DatabaseReadOnlyExplanation,
                SentenceWindowTexts::QuitCaption, SentenceWindowTexts::ContinueCaption, QString(), nullptr);
            if (answer == 1)
                App().DoQuit();
            if (self)
                InitActionsMenuItems();
            return;
        }
        m_sentenceListBox->setEditTriggers(CellEditTriggers);
        setRowsEditable(m_sentenceListBox, true);
        m_categoriesPopupMenu->setEnabled(false);
        m_catSectionPopupMenu->setEnabled(false);
        m_classesPopupMenu->setEnabled(false);
        m_tabPanel1->setValue(0);
    } else {
        // An edit still open is finished first, so that it is stored where
        // its list came from before another list is loaded.
        if (auto *cells = dynamic_cast<SentenceCellDelegate *>(m_sentenceListBox->itemDelegate()))
            cells->finishOpenEdit();
        m_sentenceListBox->setEditTriggers(QAbstractItemView::NoEditTriggers);
        setRowsEditable(m_sentenceListBox, false);
        m_categoriesPopupMenu->setEnabled(true);
        m_catSectionPopupMenu->setEnabled(true);
        m_classesPopupMenu->setEnabled(true);
    }
    InitActionsMenuItems();
}

// --- Cell edits ---

void SentenceWindow::SentenceListBox_CellGotFocus()
{
    pHasDirtyCell = false;
}

void SentenceWindow::SentenceListBox_CellTextChange()
{
    pHasDirtyCell = true;
}

void SentenceWindow::SentenceListBox_CellAction()
{
    if (!pHasDirtyCell)
        return;
    // Cleared first: a message about the save may end the edit once more.
    pHasDirtyCell = false;
    SaveSentences();
}

QString SentenceWindow::GetSentenceListBoxText() const
{
    return SentenceListBlock::listText(rowTexts(m_sentenceListBox));
}

void SentenceWindow::SaveSentences()
{
    const QString block = SentenceListBlock::storedBlock(rowTexts(m_sentenceListBox));

    bool stored = false;
    if (m_sentenceListSource) {
        const SentenceListSource &source = *m_sentenceListSource;
        stored = source.key.isEmpty() ? App().PutSentences2Category(source.superCat, source.mainCat, source.subCat,
                                                                    source.section, pCurrClass, pCurrUseDu, block)
                                      : App().PutSentences2Category(source.key, pCurrClass, pCurrUseDu, block);
    }
    if (!stored)
        App().ui().msgBox(SentenceWindowTexts::ChangeNotStored);
}
