// The common look of the program's lists and controls, and its web pages.
#include "app/App.h"

#include "app/ShellTexts.h"
#include "app/UiServices.h"

#include <QColor>
#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

namespace {

constexpr int ControlTextSize = 12;
constexpr int ControlHeight = 28;
constexpr int EditFieldShift = 4;
constexpr int PopupMenuShift = 2;
constexpr int ButtonShift = 2;

void reposition(QWidget *control, int shiftUp)
{
    if (!control)
        return;
    QFont font = control->font();
    font.setPixelSize(ControlTextSize);
    control->setFont(font);
    control->setGeometry(control->x(), control->y() - shiftUp, control->width(), ControlHeight);
}

} // namespace

bool App::IsDarkAppearance()
{
    const QPalette palette = QGuiApplication::palette();
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

QColor App::GetListColor(qint64 index) const
{
    // Asked at every call, so that a list follows a change of the palette
    // at its next repaint.
    if (IsDarkAppearance())
        return index == 1 ? QColor(50, 50, 50) : QColor(35, 35, 35);
    return index == 1 ? QColor(250, 250, 230) : QColor(230, 250, 230);
}

void App::ReposEditField(QLineEdit *field)
{
    reposition(field, EditFieldShift);
}

void App::ReposPopupMenu(QComboBox *menu)
{
    reposition(menu, PopupMenuShift);
}

void App::ReposButton(QPushButton *button)
{
    reposition(button, ButtonShift);
}

QString App::GetFilenameFromPath(const QString &path) const
{
    return QFileInfo(path).fileName();
}

void App::ShowQRVhomepage()
{
    ui().openUrl(ShellTexts::HomePageUrl);
}

void App::ShowSupportPage()
{
    ui().openUrl(ShellTexts::SupportPageUrl);
}
