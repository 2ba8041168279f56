/*
 * Builds the one hidden conduct-grade form window and prints sheets through it. instance() creates
 * the window whenever the QPointer is null, which it becomes once closing has deleted the window.
 * The constructor sets the window's look, then creates its controls, then registers it with the
 * App where one exists. A print goes through the printer dialog, then a painter begun on a
 * high-resolution landscape printer and scaled to points, then ConductSheet::PrintPages, then end.
 * The accessors fetch the form-fill controls from m_controls by the layout's set names and
 * indices.
 */
#include "printing/PrintKopfnotenformularWindow.h"

#include "app/App.h"
#include "app/UiServices.h"
#include "form_layout/KopfnotenformularLayout.h"
#include "printing/KNFormText.h"
#include "printing/KNRatingBarCanvas.h"
#include "printing/PainterGraphics.h"

#include <QLabel>
#include <QPainter>
#include <QPrinter>

namespace Form = KopfnotenformularLayout;

QPointer<PrintKopfnotenformularWindow> PrintKopfnotenformularWindow::s_instance;

PrintKopfnotenformularWindow *PrintKopfnotenformularWindow::instance()
{
    // A closed window has deleted itself and the QPointer reads null, so the next call builds a
    // fresh one with its controls in their initial state.
    if (!s_instance)
        s_instance = new PrintKopfnotenformularWindow;
    return s_instance;
}

PrintKopfnotenformularWindow::PrintKopfnotenformularWindow() : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("PrintKopfnotenformularWindow"));
    // Deletion on close is what clears s_instance.
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
    // Without an App instance the window is built but not registered.
    if (App::instance())
        App().RegisterWindow(this);
}

PrintKopfnotenformularWindow::~PrintKopfnotenformularWindow() = default;

void PrintKopfnotenformularWindow::Layout()
{
    setWindowTitle(KopfnotenformularWindowTexts::Title);
    // Only title, close and minimise are named, so there is no maximise button; the size is fixed
    // as well.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    setFixedSize(779, 539);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    // Without auto fill the white Window colour would not paint the background.
    setAutoFillBackground(true);
}

void PrintKopfnotenformularWindow::CreateControls()
{
    Form::CreateControls(this, m_controls);
    // The block texts open once every control of the window exists.
    for (KNFormText *text : findChildren<KNFormText *>())
        text->Open();
}

void PrintKopfnotenformularWindow::PrintWindow(const Schueler &s, bool filled)
{
    printSheet(s, filled, ConductSheet::Titles::EveryPage);
}

void PrintKopfnotenformularWindow::PrintWindow1(const Schueler &s, bool filled)
{
    printSheet(s, filled, ConductSheet::Titles::FirstPageOnly);
}

void PrintKopfnotenformularWindow::printSheet(const Schueler &s, bool filled, ConductSheet::Titles titles)
{
    // Every print starts from a new landscape setup: nothing of an earlier
    // print carries over.
    QPrinter printer(QPrinter::HighResolution);
    // Set before the dialog, so the dialog opens with landscape already chosen.
    printer.setPageOrientation(QPageLayout::Landscape);
    // A cancelled dialog ends here, before anything reaches the printer.
    if (!App().ui().showPrintDialog(printer))
        return;
    // A sheet without pages sends no empty job to the printer.
    if (titles == ConductSheet::Titles::EveryPage && ConductSheet::MainCategories().isEmpty())
        return;
    QPainter painter;
    // A printer that will not start the job gets a message and nothing is drawn.
    if (!painter.begin(&printer)) {
        App().ui().msgBox(KopfnotenformularWindowTexts::PrintNotStarted);
        return;
    }
    // The sheet is laid out in points from the printable area's corner.
    const double devicePixelsPerPoint = printer.resolution() / 72.0;
    // At 600 dpi, for example, one point is 600 / 72 ≈ 8.33 device pixels.
    painter.scale(devicePixelsPerPoint, devicePixelsPerPoint);
    // Built after the scale, so pageHeight maps the printable area back through it into points:
    // 4800 device pixels at 600 dpi give 576 points.
    PainterGraphics page(painter);
    ConductSheet::PrintPages(page, s, filled, titles);
    // Letting go of the page hands the job to the printer.
    painter.end();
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
