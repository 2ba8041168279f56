#include "support/ListeningScreenReader.h"

#include <QAccessibleInterface>
#include <QWidget>

#include <cstring>
#include <dlfcn.h>

namespace {

ListeningScreenReader *s_listener = nullptr;

// Looks a function of Qt's library up by its linker name.
template <typename Function> Function qtFunction(const char *name)
{
    Function function = nullptr;
    if (void *address = dlsym(RTLD_DEFAULT, name))
        std::memcpy(&function, &address, sizeof function);
    return function;
}

// Qt sends accessibility events only while its platform layer says that a
// screen reader asked for them, and the offscreen platform of the tests has
// none to ask. The switch belongs to Qt's private platform interface, which
// has no public header, so it is looked up by name in Qt's library. The
// offscreen platform keeps Qt's generic accessibility layer, the one that
// QAccessible::isActive() asks.
bool switchAccessibility(bool on)
{
    auto *integration = static_cast<void **>(dlsym(RTLD_DEFAULT, "_ZN22QGuiApplicationPrivate20platform_integrationE"));
    const auto accessibility = qtFunction<void *(*)(const void *)>("_ZNK20QPlatformIntegration13accessibilityEv");
    const auto setActive = qtFunction<void (*)(void *, bool)>("_ZN22QPlatformAccessibility9setActiveEb");
    if (!integration || !*integration || !accessibility || !setActive)
        return false;
    void *platform = accessibility(*integration);
    if (!platform)
        return false;
    setActive(platform, on);
    return QAccessible::isActive() == on;
}

bool aboutSomething(QAccessible::Event type)
{
    return type == QAccessible::NameChanged || type == QAccessible::ValueChanged || type == QAccessible::Focus ||
           type == QAccessible::StateChanged;
}

} // namespace

ListeningScreenReader::ListeningScreenReader()
{
    s_listener = this;
    m_previousHandler = QAccessible::installUpdateHandler(&ListeningScreenReader::hear);
    m_listening = switchAccessibility(true);
}

ListeningScreenReader::~ListeningScreenReader()
{
    switchAccessibility(false);
    QAccessible::installUpdateHandler(m_previousHandler);
    s_listener = nullptr;
}

void ListeningScreenReader::hear(QAccessibleEvent *event)
{
    if (!s_listener)
        return;
    Heard heard;
    heard.type = event->type();
    heard.widget = event->object();
    if (event->type() == QAccessible::TableModelChanged) {
        const auto *change = static_cast<const QAccessibleTableModelChangeEvent *>(event);
        heard.change = change->modelChangeType();
        heard.firstColumn = change->firstColumn();
        heard.lastColumn = change->lastColumn();
    } else if (aboutSomething(event->type())) {
        if (event->type() == QAccessible::StateChanged)
            heard.changedStates = static_cast<const QAccessibleStateChangeEvent *>(event)->changedStates();
        if (QAccessibleInterface *about = event->accessibleInterface(); about && about->isValid()) {
            heard.name = about->text(QAccessible::Name);
            heard.state = about->state();
            if (QAccessibleTableCellInterface *cell = about->tableCellInterface()) {
                heard.row = cell->rowIndex();
                heard.column = cell->columnIndex();
                if (QAccessibleInterface *table = cell->table())
                    heard.widget = table->object();
            }
        }
    }
    s_listener->m_heard.append(heard);
}

QList<ListeningScreenReader::Heard> ListeningScreenReader::heard(QAccessible::Event type, const QObject *widget) const
{
    QList<Heard> found;
    for (const Heard &heard : m_heard) {
        if (heard.type == type && heard.widget == widget)
            found.append(heard);
    }
    return found;
}

QString spokenCell(QWidget *list, int row, int column)
{
    QAccessibleInterface *tree = QAccessible::queryAccessibleInterface(list);
    if (!tree || !tree->tableInterface())
        return QStringLiteral("<no table>");
    QAccessibleInterface *cell = tree->tableInterface()->cellAt(row, column);
    return cell ? cell->text(QAccessible::Name) : QStringLiteral("<no cell>");
}
