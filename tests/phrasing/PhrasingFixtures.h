#pragma once

#include "phrasing/SentenceDatabase.h"

#include <QString>

#include <memory>

class UiServices;

// Small phrasing databases for the query tests, written through the
// program's own schema and record writers.
namespace PhrasingFixtures {

// A German database: the best grade is 1, grade sections count up. It holds
// sentences, standard sentences and conduct-grade criteria (see the .cpp for
// the rows the tests rely on).
QString buildGerman(const QString &folder, UiServices &ui);

// A Swiss database: the best grade is 6, grade sections count down.
QString buildSwiss(const QString &folder, UiServices &ui);

// A database with the three tables and no rows; without tables when `tables`
// is false.
QString buildEmpty(const QString &folder, UiServices &ui, bool tables);

// Opens a database the way the program does, best grade included. A file
// without the table Saetze is no phrasing database to the program; the
// queries must still cope with it, so it is connected directly.
std::shared_ptr<SentenceDatabase> open(const QString &path, UiServices &ui);

// A copy of the sample database `fileName` of the build at `target`, with one
// byte changed in every page from the third on: its schema still reads and
// lists `Saetze`, but hardly a sentence does.
QString damagedSampleCopy(const char *fileName, const QString &target);

} // namespace PhrasingFixtures
