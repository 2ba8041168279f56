#pragma once

#include "app/App.h"
#include "conduct/Schueler.h"
#include "conduct/SchuelerOwner.h"
#include "listbox/KopfnotenListBox.h"
#include "support/FakeUiServices.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// A criteria list fed by a student record, built as the conduct-grade
// window builds it: main categories first, the rows below a category made
// from the record whenever it is expanded; each recomputed result goes to
// the category's result cell.
class CriteriaListTest : public ::testing::Test, public SchuelerOwner {
protected:
    static constexpr int RatingColumn = CustomCellListbox::RatingColumn;
    // A rating column of 129 pixels: rating segments of 20, result segments of 30.
    static constexpr int RatingColumnWidth = 129;

    void SetUp() override;
    void TearDown() override;

    // The sample catalogue (true) or the small one of the conduct tests.
    void loadCatalogue(bool sample);
    // Main-category rows, each expanded into its sub-category rows.
    void fill();
    void expandRow(qint64 row);
    void show();
    // The small catalogue shown, its Sorgfalt (row 1) open onto its groups in
    // rows 2 and 3.
    void showWithSorgfaltOpen();
    // Lays out and paints what changed.
    void settle();
    // The first row whose column 0 reads `text`.
    qint64 rowOf(const QString &text) const;
    QPoint inCell(qint64 row, int column, int x) const;

    void setDirty(bool) override {}
    void refreshListCellRating(const QString &mainCat, const QString &subCat, double value) override;

    FakeUiServices ui;
    std::unique_ptr<class App> app;
    QTemporaryDir folder;
    std::shared_ptr<SentenceDatabase> database;
    std::unique_ptr<Schueler> s;
    std::unique_ptr<KopfnotenListBox> list;
};
