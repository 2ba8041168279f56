#pragma once

#include <QString>

// What a student record tells the window that shows it. The conduct-grade
// window implements it; a record without an owner computes the same and tells
// nobody.
class SchuelerOwner {
public:
    virtual ~SchuelerOwner() = default;

    // The student now has (or no longer has) changes that are not saved.
    virtual void setDirty(bool dirty) = 0;
    // A category's result changed: `subCat` is empty for a main category.
    // The window shows the value in the category's result cell, if that row
    // is on screen; otherwise it reads the value from the record later.
    virtual void refreshListCellRating(const QString &mainCat, const QString &subCat, double value) = 0;
};
