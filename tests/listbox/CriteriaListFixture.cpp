/*
 * Builds a five-column criteria list the way the conduct-grade window does and feeds it from a
 * Schueler record loaded from either the sample catalogue or the small conduct catalogue. SetUp
 * fixes the column widths and binds the list's ExpandRow handler to expandRow, so every expansion
 * adds children inside the expanding call. fill adds one folder per main category and opens each,
 * and expandRow then adds sub-category folders or criterion rows depending on the expanded row's
 * cell. The fixture is also the record's owner: refreshListCellRating writes a recomputed result
 * into the matching result cell and invalidates it.
 */
#include "CriteriaListFixture.h"

#include "../conduct/ConductFixture.h"
#include "conduct/KopfnotensaetzeTable.h"
#include "listbox/RatingCell.h"
#include "listbox/RatingResultCell.h"
#include "phrasing/SentenceDatabaseOpener.h"

#include <QDir>
#include <QHeaderView>
#include <QTest>

void CriteriaListTest::SetUp()
{
    app = std::make_unique<class App>(ui);
    list = std::make_unique<KopfnotenListBox>();
    // The tab-separated heading yields five columns; the second has an empty title.
    list->setHeading(QStringLiteral("Kriterium\t\tW\tBewertung\tÜ"));
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setTextSize(13);
    list->resize(560, 420);
    // Fixed section widths let the painting tests compute pixel positions; the fourth section gets
    // the 129 pixels the segment sizes are based on.
    const QList<int> widths = {300, 10, 40, RatingColumnWidth, 40};
    for (int column = 0; column < widths.size(); ++column)
        list->header()->resizeSection(column, widths.at(column));
    // This is switched off only after the widths are set, so the last column keeps its 40 pixels
    // instead of stretching.
    list->header()->setStretchLastSection(false);
    // ExpandRow runs inside setExpanded, so the rows it adds become the expanded row's children.
    list->ExpandRow = [this](qint64 row) { expandRow(row); };
}

void CriteriaListTest::TearDown()
{
    // The list goes first because the rating cells built in expandRow hold s.get(), and the record
    // is released before the app.
    list.reset();
    s.reset();
    app.reset();
}

void CriteriaListTest::loadCatalogue(bool sample)
{
    if (sample) {
        const QString file =
            QDir(QStringLiteral(KELVARO_SAMPLE_DATA_DIR)).filePath(QStringLiteral("Zuveruzirodereruzed2010.rbd"));
        SentenceDatabaseOpener opener(ui, QDir::tempPath());
        database = opener.open(file).database;
    } else {
        database = ConductFixture::build(folder.path(), ui);
    }
    ASSERT_TRUE(database);
    // The fixture passes itself as the record's owner, so recomputed results come back through
    // refreshListCellRating and setDirty.
    s = std::make_unique<Schueler>(this, ui, database);
    // The conduct-grade table must exist before fill reads KNTable and the ratings.
    ASSERT_TRUE(initKopfnotensaetzeTable(*s));
}

void CriteriaListTest::fill()
{
    list->DeleteAllRows();
    QStringList mainCats;
    // Each main category is kept once, in the order it first appears in the table.
    for (const KNTableRow &row : s->KNTable())
        if (!mainCats.contains(row.mainCat))
            mainCats.append(row.mainCat);
    for (const QString &mainCat : mainCats) {
        list->AddFolder(mainCat);
        list->customCell(
            list->LastIndex(), RatingColumn,
            std::make_shared<RatingResultCell>(s->getRating(mainCat, {}, {}), 4, mainCat, QString(), list.get()));
    }
    // Expanding from the last row upwards keeps the rows not yet opened at their numbers, because
    // each expansion inserts its children below the row it opens.
    for (qint64 row = list->ListCount() - 1; row >= 0; --row)
        list->setExpanded(row, true);
}

void CriteriaListTest::expandRow(qint64 row)
{
    // Only category rows carry a result cell, so a criterion row has nothing to expand and the
    // handler returns.
    const auto category = std::dynamic_pointer_cast<RatingResultCell>(list->cellObject(row, RatingColumn));
    if (!category)
        return;
    const QString mainCat = category->pMainCat;
    // An empty sub-category marks a main-category row, which opens onto its sub-category folders;
    // a sub-category row opens onto its criteria.
    if (category->pSubCat.isEmpty()) {
        // The names come as one text separated by '|', and empty pieces are skipped, so an empty
        // text adds no rows.
        for (const QString &subCat : s->getSubCats2MainCat(mainCat).split(u'|', Qt::SkipEmptyParts)) {
            list->AddFolder(subCat);
            list->customCell(
                list->LastIndex(), RatingColumn,
                std::make_shared<RatingResultCell>(s->getRating(mainCat, subCat, {}), 4, mainCat, subCat, list.get()));
        }
        return;
    }
    const QString subCat = category->pSubCat;
    for (const QString &sgn : s->getSGNs2Cat(mainCat, subCat).split(u'|', Qt::SkipEmptyParts)) {
        list->AddRow(s->getSatz2SGN(sgn));
        // Inside the handler, LastIndex is the row that AddRow has just inserted.
        const qint64 added = list->LastIndex();
        // Column 4 holds the check box for whether the criterion is taken over, and column 2 holds
        // its weight, which the teacher can edit.
        list->setCellType(added, 4, ListBox::TypeCheckbox);
        list->setCellCheck(added, 4, s->getUebernahme(mainCat, subCat, sgn));
        list->setCell(added, 2, QString::number(s->getGewicht(mainCat, subCat, sgn)));
        list->setCellType(added, 2, ListBox::TypeEditable);
        list->customCell(added, RatingColumn,
                         std::make_shared<RatingCell>(qint64(s->getRating(mainCat, subCat, sgn)), mainCat, subCat, sgn,
                                                      s.get(), list.get()));
    }
}

void CriteriaListTest::refreshListCellRating(const QString &mainCat, const QString &subCat, double value)
{
    // The category's row is looked up with an empty sign; if the row found has no result cell, the
    // new value is dropped.
    const qint64 row = list->findrow(mainCat, subCat, QString());
    const auto cell = std::dynamic_pointer_cast<RatingResultCell>(list->cellObject(row, RatingColumn));
    if (!cell)
        return;
    cell->setValue(value);
    // setValue changes only the cell's state, so the cell has to be invalidated before the list
    // paints the new bar.
    list->InvalidateCell(row, RatingColumn);
}

void CriteriaListTest::show()
{
    list->show();
    // Grabs and clicks need the window on screen, and the window must be active for the active
    // selection colours.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list.get()));
    QApplication::setActiveWindow(list.get());
    settle();
}

void CriteriaListTest::showWithSorgfaltOpen()
{
    loadCatalogue(false);
    fill();
    show();
    // fill opened only the main categories; this opens the Sorgfalt sub-category at row 1.
    list->setExpanded(1, true);
    settle();
}

void CriteriaListTest::settle()
{
    // The teacher sees the list painted before clicking into it.
    QCoreApplication::processEvents();
    // repaint paints at once, whereas update would only schedule a later paint.
    list->viewport()->repaint();
}

qint64 CriteriaListTest::rowOf(const QString &text) const
{
    for (qint64 row = 0; row < list->ListCount(); ++row)
        if (list->Cell(row, 0) == text)
            return row;
    // Callers get -1 when no row has the text.
    return -1;
}

QPoint CriteriaListTest::inCell(qint64 row, int column, int x) const
{
    const QRect cell = list->cellRect(row, column);
    // x counts from the cell's left edge, and y is always the cell's vertical middle, clear of the
    // grid line below it.
    return QPoint(cell.left() + x, cell.center().y());
}
