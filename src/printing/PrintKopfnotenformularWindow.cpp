#include "printing/PrintKopfnotenformularWindow.h"

#include "app/App.h"
#include "form_layout/KopfnotenformularLayout.h"
#include "printing/KNFormText.h"
#include "printing/KNRatingBarCanvas.h"

#include <QLabel>

namespace Form = KopfnotenformularLayout;

QPointer<PrintKopfnotenformularWindow> PrintKopfnotenformularWindow::s_instance;

PrintKopfnotenformularWindow *PrintKopfnotenformularWindow::instance()
{
    if (!s_instance)
        s_instance = new PrintKopfnotenformularWindow;
    return s_instance;
}

PrintKopfnotenformularWindow::PrintKopfnotenformularWindow() : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("PrintKopfnotenformularWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
    if (App::instance())
        App().RegisterWindow(this);
}

PrintKopfnotenformularWindow::~PrintKopfnotenformularWindow() = default;

void PrintKopfnotenformularWindow::Layout()
{
    setWindowTitle(KopfnotenformularWindowTexts::Title);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    setFixedSize(779, 539);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
}

void PrintKopfnotenformularWindow::CreateControls()
{
    Form::CreateControls(this, m_controls);
    // The block texts open once every control of the window exists.
    for (KNFormText *text : findChildren<KNFormText *>())
        text->Open();
}

QLabel *PrintKopfnotenformularWindow::NameStaticText() const
{
    return m_controls.controlAs<QLabel>(Form::NameStaticText);
}

QLabel *PrintKopfnotenformularWindow::MainCat_StaticText(int member) const
{
    return m_controls.controlAs<QLabel>(Form::MainCat_StaticText, member);
}

KNRatingBarCanvas *PrintKopfnotenformularWindow::KNRatingBarMain(int member) const
{
    return m_controls.controlAs<KNRatingBarCanvas>(Form::KNRatingBarMain, member);
}

KNRatingBarCanvas *PrintKopfnotenformularWindow::KNRatingBarCanvas1(int member) const
{
    return m_controls.controlAs<KNRatingBarCanvas>(Form::KNRatingBarCanvas1, member);
}

KNFormText *PrintKopfnotenformularWindow::KNStaticText(int block, int member) const
{
    return m_controls.controlAs<KNFormText>(Form::textSet(block), member);
}

QLabel *PrintKopfnotenformularWindow::KNGewichtCol(int block, int row) const
{
    return m_controls.controlAs<QLabel>(Form::weightSet(block), row);
}

QLabel *PrintKopfnotenformularWindow::KNRating(int block, int rating, int row) const
{
    return m_controls.controlAs<QLabel>(Form::ratingSet(block, rating), row);
}
