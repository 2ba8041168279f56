#pragma once

#include "app/App.h"
#include "conduct/Schueler.h"
#include "support/FakeUiServices.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// The application object on the small conduct-grade catalogue of
// ConductFixture, and Anna Muster rated on it:
//
//   group  main / sub-category                  weight  rating
//   1      Arbeitsverhalten / Sorgfalt          2       5 ("++")
//   2      Arbeitsverhalten / Sorgfalt          1       1 ("--")
//   3      Arbeitsverhalten / Selbstständigkeit 0.5     3
//   4      Arbeitsverhalten / Selbstständigkeit 1       not rated
//   5      Sozialverhalten / Selbstständigkeit  1       not rated
//   6      Sozialverhalten / Kooperation        2       2
//   7      Sozialverhalten / Kooperation        0.5     4
class SheetTest : public ::testing::Test {
protected:
    void SetUp() override;

    static constexpr int RatedCriteria = 5;

    QTemporaryDir dir;
    FakeUiServices ui;
    std::unique_ptr<class App> app = std::make_unique<class App>(ui);
    std::unique_ptr<Schueler> anna;
};
