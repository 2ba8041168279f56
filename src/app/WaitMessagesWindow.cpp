#include "app/WaitMessagesWindow.h"

#include "app/AccessibleNames.h"
#include "app/App.h"
#include "app/ShellFonts.h"
#include "app/ShellTexts.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QTimer>

namespace {

constexpr int Spokes = 12;
constexpr int TurnIntervalMs = 80;

} // namespace

ProgressWheel::ProgressWheel(QWidget *parent) : QWidget(parent), m_timer(new QTimer(this))
{
    m_timer->setInterval(TurnIntervalMs);
    connect(m_timer, &QTimer::timeout, this, [this] {
        m_step = (m_step + 1) % Spokes;
        update();
    });
}

void ProgressWheel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_timer->start();
}

void ProgressWheel::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_timer->stop();
}

void ProgressWheel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(width() / 2.0, height() / 2.0);
    const qreal radius = qMin(width(), height()) / 2.0;
    QColor colour = palette().color(QPalette::WindowText);
    QPen pen(colour, radius / 4.0, Qt::SolidLine, Qt::RoundCap);
    for (int i = 0; i < Spokes; ++i) {
        // The spoke at the current step is darkest; the ones behind it fade.
        const int age = (m_step - i + Spokes) % Spokes;
        colour.setAlphaF(1.0 - age * 0.07);
        pen.setColor(colour);
        painter.setPen(pen);
        painter.save();
        painter.rotate(i * 360.0 / Spokes);
        painter.drawLine(QPointF(0, -radius * 0.45), QPointF(0, -radius * 0.85));
        painter.restore();
    }
}

QPointer<WaitMessagesWindow> WaitMessagesWindow::s_instance;

WaitMessagesWindow *WaitMessagesWindow::instance()
{
    if (!s_instance)
        s_instance = new WaitMessagesWindow;
    return s_instance;
}

WaitMessagesWindow::WaitMessagesWindow() : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("WaitMessagesWindow"));
    setWindowTitle(ShellTexts::WaitTitle);
    setFixedSize(299, 64);
    // It stands over the window it waits for without taking the activation
    // from it, so that window keeps its keyboard focus and a screen reader
    // stays where it was. (A modal window is activated as it shows; the
    // input of the other windows waits in App.DoEvents instead.)
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);

    m_messageText = new QLabel(ShellTexts::WaitMessage, this);
    m_messageText->setObjectName(QStringLiteral("MessageText"));
    m_messageText->setGeometry(63, 19, 216, 35);
    m_messageText->setFont(ShellFonts::systemFont());
    m_messageText->setWordWrap(true);
    m_messageText->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_progressWheel1 = new ProgressWheel(this);
    m_progressWheel1->setObjectName(QStringLiteral("ProgressWheel1"));
    m_progressWheel1->setGeometry(20, 19, 16, 16);

    // Without sight the window is a notification, which a screen reader
    // speaks as it appears, wherever the focus is: its message. Its wheel is
    // a busy animation.
    AccessibleNames::setRole(this, QAccessible::Notification);
    AccessibleNames::setRole(m_progressWheel1, QAccessible::Animation);
    AccessibleNames::name(m_progressWheel1, ShellTexts::WaitTitle);

    if (App::instance())
        App().RegisterWindow(this);
}

WaitMessagesWindow::~WaitMessagesWindow() = default;

bool WaitMessagesWindow::isShown()
{
    return s_instance && s_instance->isVisible();
}

void WaitMessagesWindow::Show()
{
    QWidget *front = nullptr;
    if (App::instance()) {
        for (int i = 0; i < App().WindowCount(); ++i) {
            QWidget *window = App().Window(i);
            if (window != this && window->isVisible()) {
                front = window;
                break;
            }
        }
    }
    // The title says to wait; the message says what for, which is what
    // the screen reader announces.
    AccessibleNames::name(this, m_messageText->text());
    if (front) {
        QRect area = geometry();
        area.moveCenter(front->geometry().center());
        setGeometry(area);
    }
    show();
    raise();
}

void WaitMessagesWindow::Hide()
{
    hide();
}

void WaitMessagesWindow::closeEvent(QCloseEvent *event)
{
    // Only its caller ends the wait; a quit takes it along.
    if (App::instance() && App().QuitAgreed())
        event->accept();
    else
        event->ignore();
}
