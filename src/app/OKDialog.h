#pragma once

#include "app/ControlAnchors.h"

#include <QDialog>
#include <QRect>

class BackdropCanvas;
class QLabel;
class QPushButton;

// The program's own message box: a warning picture, a bold header line, an
// explanatory text, the button that closes it and a button with the maker's
// web address that opens the maker's home page and leaves the box open.
// Shown modally through the UI services (App.ShowOKDialog); it can be
// enlarged, the text area growing with it.
class OKDialog : public QDialog {
    Q_OBJECT
public:
    explicit OKDialog(QWidget *parent = nullptr);

    // Sets the header and the text, also when empty, and the button caption
    // when it is not empty ("OK" stays otherwise).
    void InitOKDialog(const QString &header, const QString &text, const QString &buttonCaption);

    QLabel *HeaderText() const { return m_headerText; }
    QLabel *SubText() const { return m_subText; }
    QPushButton *OKButton() const { return m_okButton; }
    BackdropCanvas *Canvas1() const { return m_canvas1; }
    QPushButton *BevelButton1() const { return m_bevelButton1; }

protected:
    // Positions (left, top, width x height) of the five controls and the size
    // of the box, which differ between the box and the sheet.
    struct Layout {
        QSize window;
        QRect headerText;
        QRect subText;
        QRect okButton;
        QRect canvas1;
        QRect bevelButton1;
        int canvas1Edges;
    };
    OKDialog(const Layout &layout, QWidget *parent);

private:
    void OKButton_Open();
    void OKButton_Action();
    void BevelButton1_Open();
    void BevelButton1_Action();

    QLabel *m_headerText = nullptr;
    QLabel *m_subText = nullptr;
    QPushButton *m_okButton = nullptr;
    BackdropCanvas *m_canvas1 = nullptr;
    QPushButton *m_bevelButton1 = nullptr;
    ControlAnchors *m_anchors = nullptr;
};

// The same box as a sheet of the window in front (a window-modal dialog over
// it, as Linux has no sheets); a little larger and not resizable.
class OKSheetDialog : public OKDialog {
    Q_OBJECT
public:
    OKSheetDialog(const QString &header, const QString &text, const QString &buttonCaption, QWidget *parent = nullptr);
};
