#pragma once

#include "form_layout/ControlSets.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class KNFormText;
class KNRatingBarCanvas;
class QLabel;

namespace KopfnotenformularWindowTexts {
inline const QString Title = QStringLiteral("Kopfnoten");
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

    ControlSets m_controls;
    static QPointer<PrintKopfnotenformularWindow> s_instance;
};
