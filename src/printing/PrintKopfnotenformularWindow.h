#pragma once

#include "form_layout/ControlSets.h"
#include "printing/ConductSheet.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class KNFormText;
class Schueler;
class KNRatingBarCanvas;
class QLabel;

namespace KopfnotenformularWindowTexts {
inline const QString Title = QStringLiteral("Kopfnoten");
// When the confirmed printer cannot take the job.
inline const QString PrintNotStarted = QStringLiteral("Der Druck konnte nicht gestartet werden.");
} // namespace KopfnotenformularWindowTexts

// The conduct-grade form window. There is one, built hidden at the first
// print command of a run and never shown: the conduct-grade windows print
// their sheets through it, and it carries an on-screen copy of the sheet that
// the form fill writes. Closing it ends it; the next request builds a new one
// with its controls in their initial state.
class PrintKopfnotenformularWindow : public QWidget {
    Q_OBJECT
public:
    // The form window, built (hidden) when there is none.
    static PrintKopfnotenformularWindow *instance();
    ~PrintKopfnotenformularWindow() override;

    // Prints the conduct-grade sheet of `s`, filled with the student's names,
    // results and marks or blank, on the printer the user picks in the
    // printer dialog (landscape). Cancelling the dialog prints nothing; so
    // does a database without main categories.
    void PrintWindow(const Schueler &s, bool filled);
    // The same sheet with the title once, over the first page's tables.
    void PrintWindow1(const Schueler &s, bool filled);

    // Writes the sheet of `s` into the form's controls: the category and
    // criterion names and the weights, and on a filled form the student's
    // names, the results on the bars and an "X" in the column of each rated
    // criterion. The form starts empty every time, so nothing of an earlier
    // student stays on it. The form has room for two main categories of
    // three sub-categories of nine criteria; more is left off. Without a
    // student only the name is cleared.
    void FillForm_depreciated(const Schueler *s, bool filled);
    // Puts "X" into the rating cell of criterion k (from 1) of sub-category j
    // of main category i, in the column of `rating` (1 to 5). Nothing happens
    // for a place or a rating the form has no cell for.
    void MarkRatingBox(qint64 i, qint64 j, qint64 k, qint64 rating);

    // A control by its name, a member of a control set by the set's name and
    // its index; nullptr when the window has no such control.
    QWidget *control(const QString &name, int index = ControlSets::NoIndex) const
    {
        return m_controls.control(name, index);
    }
    const ControlSets &controls() const { return m_controls; }

    // The controls the form fill writes. Block b (1 to 6) holds sub-category
    // j of main category i, b = (i - 1) * 3 + j; its rows r are 0 to 8.
    QLabel *NameStaticText() const;
    QLabel *MainCat_StaticText(int member) const;            // member i - 1
    KNRatingBarCanvas *KNRatingBarMain(int member) const;    // member i - 1
    KNRatingBarCanvas *KNRatingBarCanvas1(int member) const; // member b - 1
    KNFormText *KNStaticText(int block, int member) const;   // 0 the title, k the criterion k
    QLabel *KNGewichtCol(int block, int row) const;
    QLabel *KNRating(int block, int rating, int row) const; // rating 1 ("--") to 5 ("++")

private:
    PrintKopfnotenformularWindow();
    void Layout();
    void CreateControls();
    void printSheet(const Schueler &s, bool filled, ConductSheet::Titles titles);

    ControlSets m_controls;
    static QPointer<PrintKopfnotenformularWindow> s_instance;
};
