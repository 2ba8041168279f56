#pragma once

#include <QDialog>
#include <QPointer>
#include <QPushButton>

class BackdropCanvas;
class QLabel;

// The link strip at the foot of the about box: its caption turns bold while
// the mouse is over it.
class LinkStripButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void setCaptionBold(bool bold);
};

// The about box: product lettering, author credit, version and build, an OK
// button and the maker's link strip, on its backdrop picture, below the
// program's menu bar. An ordinary
// window, not modal. Start-up builds it hidden as the application's default
// window; the about command shows it. Closing it destroys it, and the next
// request builds a new one. While it exists, hidden or not, it counts among
// the application's windows.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    // The about box, built hidden when there is none.
    static AboutDialog *instance();
    // The about box if one exists, without building one.
    static AboutDialog *existing();

    BackdropCanvas *Canvas1() const { return m_canvas1; }
    QPushButton *OKButton() const { return m_okButton; }
    QLabel *StaticText2() const { return m_staticText2; }
    LinkStripButton *BevelButton1() const { return m_bevelButton1; }
    QLabel *VersionInfoText() const { return m_versionInfoText; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    AboutDialog();
    ~AboutDialog() override;

    void Event_Open();
    void OKButton_Open();
    void OKButton_Action();
    void BevelButton1_Action();

    BackdropCanvas *m_content = nullptr; // the box below the menu bar
    BackdropCanvas *m_canvas1 = nullptr;
    QPushButton *m_okButton = nullptr;
    QLabel *m_staticText2 = nullptr;
    LinkStripButton *m_bevelButton1 = nullptr;
    QLabel *m_versionInfoText = nullptr;
    static QPointer<AboutDialog> s_instance;
};
