#pragma once

#include <QDialog>
#include <QList>

class BackdropCanvas;
class QButtonGroup;
class QLabel;
class QPushButton;

// The texts of the first-launch chooser.
namespace FirstLaunchTexts {
inline const QString Title = QStringLiteral("Willkommen beim ...");
inline const QString Credit = QStringLiteral("von Quorvel Software");
inline const QString Done = QStringLiteral("Weiter");
inline const QString Question = QStringLiteral("Voreinstellungen für welches Land?");
inline const QString Note =
    QStringLiteral("Betrifft die in den Formulierungen verwendete Sprache und die Notenstufen.\n"
                   "Sie können diese Einstellungen jederzeit über den Menüpunkt \"Voreinstellungen\" ändern.");
inline const QString Germany = QStringLiteral(" Deutschland");
inline const QString Switzerland = QStringLiteral(" Schweiz");
// The database file of each country, by segment index.
inline const QString GermanyDatabase = QStringLiteral("Zuveruzirodereruzed2010.rbd");
inline const QString SwitzerlandDatabase = QStringLiteral("Zuveruzirodereruzed2010-Schweiz.rbd");
} // namespace FirstLaunchTexts

// Two segments side by side, one of which is selected at a time.
class SegmentedButton : public QWidget {
    Q_OBJECT
public:
    explicit SegmentedButton(QWidget *parent = nullptr);

    // Adds a segment at the right; its button is named "Segment<index>".
    QPushButton *addSegment(const QString &caption, const QIcon &icon, int width, bool selected);
    QPushButton *segment(int index) const;
    int segmentCount() const { return int(m_segments.size()); }
    // -1 when no segment is selected.
    int selectedIndex() const;
    // -1 selects none.
    void setSelectedIndex(int index);

private:
    QButtonGroup *m_group = nullptr;
    QList<QPushButton *> m_segments;
};

// The first start of a version asks for the country whose phrasing database
// the program uses. "Weiter" stores the chosen country's database file name
// in the preferences and closes the chooser; nothing is written to the
// preferences file here. "Weiter" is the only way out: there is no close box
// and Escape does nothing.
class FirstLaunchChooser : public QDialog {
    Q_OBJECT
public:
    explicit FirstLaunchChooser(QWidget *parent = nullptr);

    BackdropCanvas *Canvas1() const { return m_canvas1; }
    QLabel *StaticText2() const { return m_staticText2; }
    QPushButton *DoneButton() const { return m_doneButton; }
    QLabel *Label1() const { return m_label1; }
    QLabel *Label2() const { return m_label2; }
    SegmentedButton *CountrySegmentedButton() const { return m_countrySegmentedButton; }

    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void DoneButton_Action();

    BackdropCanvas *m_canvas1 = nullptr;
    QLabel *m_staticText2 = nullptr;
    QPushButton *m_doneButton = nullptr;
    QLabel *m_label1 = nullptr;
    QLabel *m_label2 = nullptr;
    SegmentedButton *m_countrySegmentedButton = nullptr;
};
