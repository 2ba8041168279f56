// The page "Orientierungsentwurf": every criterion of the class level in one
// list, rated by the teacher, and a first draft of one random sentence per
// rated criterion.
#include "sentence_window/SentenceWindow.h"

#include "app/App.h"
#include "app/EndOfLine.h"
#include "app/EventHook.h"
#include "app/NumberText.h"
#include "app/UiServices.h"
#include "app/WaitMessagesWindow.h"
#include "listbox/FocusedCellSpeech.h"
#include "sentence_window/OrientingDraft.h"
#include "sentence_window/SentenceWindowControls.h"

#include <QAbstractItemDelegate>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QSet>

namespace {

constexpr int SuperCatColumn = 0;
constexpr int CriterionColumn = 1;
constexpr int LevelColumn = 2;
constexpr int FromColumn = 3;
constexpr int ToColumn = 4;
// The event loop runs before every fifth criterion line of a build.
constexpr int LinesPerEventLoopTurn = 5;

// The lines of a list text; an empty text has none. Empty lines are kept,
// so that the line numbers stay those of the text.
QStringList linesOf(const QString &text)
{
    return text.isEmpty() ? QStringList() : text.split(Platform::EndOfLine);
}

OrientingDraft::SectionRange rangeOf(const QTreeWidgetItem *row)
{
    return {row->text(FromColumn), row->text(ToColumn)};
}

} // namespace

void SentenceWindow::BindOrientingEvents()
{
    m_orientingListBox->cellBackgroundPaint = [this](QPainter &g, const QRect &cell, int row, int column) {
        return ListRows_CellBackgroundPaint(g, cell, row, column);
    };
    // Only the level cells are edited, and they open with a single click.
    m_orientingListBox->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(m_orientingListBox, &QAbstractItemView::clicked, this,
            [this](const QModelIndex &index) { OrientingListBox_CellClick(index.row(), index.column()); });
    EventHook::install(m_orientingListBox, [this](QEvent *event) {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        const QString text = key->text();
        if (text.size() != 1 || !text.at(0).isPrint() ||
            (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            return false; // arrows and the like move the selection as usual
        OrientingListBox_KeyDown(text);
        // A typed character is a level, not the start of a row's text the
        // list would jump to.
        return true;
    });
}

void SentenceWindow::InitOrientingListBox()
{
    // Input handled in the event-loop turns below may ask for another build
    // (a new class level): the running build starts over rather than letting
    // a second one put its rows in between.
    if (m_orientingBuildRunning) {
        m_orientingBuildAgain = true;
        return;
    }
    m_orientingBuildRunning = true;
    const QPointer<SentenceWindow> self(this);
    const QPointer<WaitMessagesWindow> wait = WaitMessagesWindow::instance();

    App().DoEvents();
    App().DoEvents();
    wait->MessageText()->setText(SentenceWindowTexts::OrientingListBuilding);
    wait->Show();
    // Twice, so that the wait window is drawn before the work starts.
    App().DoEvents();
    App().DoEvents();

    do {
        if (!self)
            break;
        m_orientingBuildAgain = false;
        fillOrientingRows();
    } while (self && m_orientingBuildAgain);

    if (self) {
        if (m_orientingListBox->topLevelItemCount() > 0)
            m_orientingListBox->setCurrentItem(m_orientingListBox->topLevelItem(0));
        pOrientingListBoxNeedsUpdate = false;
        m_orientingBuildRunning = false;
    }
    if (wait)
        wait->Hide();
}

void SentenceWindow::fillOrientingRows()
{
    const QPointer<SentenceWindow> self(this);
    const QString categories = App().pKVCategories;
    const QString classLevel = getClass();
    const QStringList lines = linesOf(categories);
    const QStringList superCategories = linesOf(App().pKVCategoriesSuperCat);
    const OrientingDraft::ClassSections sections =
        OrientingDraft::ClassSections::load(App().pSentenceDB.get(), classLevel);

    m_orientingListBox->clear();
    // A row stands for a criterion. The criterion lines hold one line per
    // sentence row of the best grade and of the general sentences (grade 0),
    // so a criterion with both comes twice; its second line is no second row.
    QSet<QPair<QString, QString>> listed;
    for (qsizetype i = 1; i <= lines.size(); ++i) {
        const QString &line = lines.at(i - 1);
        const QString superCat = superCategories.value(i - 1);
        if (i % LinesPerEventLoopTurn == 0) {
            App().DoEvents();
            // The criteria may have been loaded anew meanwhile, also without
            // a new build being asked for (another page in front then).
            if (!self)
                return;
            if (App().pKVCategories != categories || getClass() != classLevel)
                m_orientingBuildAgain = true;
            if (m_orientingBuildAgain)
                return;
        }
        if (line.isEmpty() || listed.contains({superCat, line}))
            continue;
        listed.insert({superCat, line});
        const OrientingDraft::CriterionParts parts = OrientingDraft::splitCriterion(line);
        const OrientingDraft::SectionRange range =
            OrientingDraft::rangeOf(sections.sections(superCat, parts.category, parts.subCategory));
        auto *row = new QTreeWidgetItem({superCat, line, SentenceWindowTexts::NotRated, range.from, range.to});
        row->setTextAlignment(LevelColumn, Qt::AlignCenter);
        // Not a drop target: a row dragged onto another goes beside it, the
        // list has no levels.
        row->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled | Qt::ItemIsEditable);
        m_orientingListBox->addTopLevelItem(row);
    }
}

QString SentenceWindow::doOrientingListSentences()
{
    // A level still being typed into its cell counts as the teacher sees
    // it: the hand-over button takes no focus and would not end the edit.
    for (int r = 0; r < m_orientingListBox->topLevelItemCount(); ++r) {
        const QModelIndex cell = m_orientingListBox->model()->index(r, LevelColumn);
        if (QWidget *editor = m_orientingListBox->indexWidget(cell)) {
            QAbstractItemDelegate *delegate = m_orientingListBox->itemDelegateForIndex(cell);
            Q_EMIT delegate->commitData(editor);
            Q_EMIT delegate->closeEditor(editor);
        }
    }

    if (m_orientingListBox->topLevelItemCount() == 0) {
        App().ui().msgBox(SentenceWindowTexts::OrientingListEmpty);
        return QString();
    }
    QList<OrientingDraft::Row> rows;
    for (int r = 0; r < m_orientingListBox->topLevelItemCount(); ++r) {
        const QTreeWidgetItem *row = m_orientingListBox->topLevelItem(r);
        rows.append({row->text(SuperCatColumn), row->text(CriterionColumn), row->text(LevelColumn)});
    }
    const PreferencesClass *prefs = App().pPrefs.get();
    const bool du = prefs && prefs->pUseDuSentences;
    const qint64 classLevel = leadingInteger(getClass());
    return OrientingDraft::draft(rows, [classLevel, du](const QString &superCat, const QString &category,
                                                        const QString &subCategory, const QString &level) {
        return App().GetRandSentence2Category(superCat, category, subCategory, level, classLevel, du);
    });
}

bool SentenceWindow::OrientingListBox_KeyDown(const QString &key)
{
    const QList<QTreeWidgetItem *> selected = m_orientingListBox->selectedItems();
    if (!selected.isEmpty() && OrientingDraft::keyRates(key, rangeOf(selected.first()))) {
        QTreeWidgetItem *row = selected.first();
        row->setText(LevelColumn, key);
        // The screen reader hears the level from the cell it stands on.
        const QString spoken = SentenceWindowTexts::SpokenLevel.arg(key);
        for (int column = 0; column < m_orientingListBox->columnCount(); ++column)
            row->setData(column, Qt::AccessibleDescriptionRole, spoken);
        if (row == m_orientingListBox->currentItem())
            FocusedCellSpeech::tellDescription(m_orientingListBox);
    }
    return false;
}

void SentenceWindow::OrientingListBox_CellClick(int row, int column)
{
    if (column != LevelColumn || !m_orientingListBox->topLevelItem(row))
        return;
    const QModelIndex index = m_orientingListBox->model()->index(row, column);
    if (m_orientingListBox->indexWidget(index))
        return; // already being edited
    m_orientingListBox->edit(index);
    auto *editor = qobject_cast<QLineEdit *>(m_orientingListBox->indexWidget(index));
    if (!editor)
        return;
    // Whatever is typed replaces the level shown.
    editor->selectAll();
    const QPersistentModelIndex cell(index);
    connect(editor, &QLineEdit::textChanged, this, [this, cell, editor] {
        if (cell.isValid())
            OrientingListBox_CellTextChange(cell.row(), cell.column(), editor);
    });
    connect(m_orientingListBox->itemDelegateForIndex(index), &QAbstractItemDelegate::closeEditor, editor,
            [this, cell, editor](QWidget *closed) {
                if (closed == editor && cell.isValid())
                    OrientingListBox_CellLostFocus(cell.row(), cell.column());
            });
}

void SentenceWindow::OrientingListBox_CellTextChange(int row, int, QLineEdit *editor)
{
    const QTreeWidgetItem *item = m_orientingListBox->topLevelItem(row);
    if (!item || OrientingDraft::levelFits(editor->text(), rangeOf(item)))
        return;
    App().ui().beep();
    editor->setText(SentenceWindowTexts::NotRated);
}

void SentenceWindow::OrientingListBox_CellLostFocus(int row, int column)
{
    QTreeWidgetItem *item = m_orientingListBox->topLevelItem(row);
    if (!item || OrientingDraft::levelFits(item->text(column), rangeOf(item)))
        return;
    App().ui().beep();
    item->setText(column, SentenceWindowTexts::NotRated);
}

bool SentenceWindow::ListRows_CellBackgroundPaint(QPainter &g, const QRect &cell, int row, int) const
{
    g.fillRect(cell, App().GetListColor(row % 2 == 0 ? 1 : 2));
    return false;
}
