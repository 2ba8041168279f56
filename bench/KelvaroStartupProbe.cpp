// The program as a teacher starts it, ending at the first picture of the
// sentence window with its lists filled. The probe is installed as soon as
// the program has made its Qt application.
#include "StartupProbe.h"

#include "app/Program.h"

#include <QAbstractItemView>
#include <QCoreApplication>

namespace {

bool isFilledSentenceWindow(QWidget &window)
{
    if (window.objectName() != QLatin1String("SentenceWindow"))
        return false;
    const auto lists = window.findChildren<QAbstractItemView *>();
    return std::any_of(lists.begin(), lists.end(), [](QAbstractItemView *list) {
        return list->isVisible() && list->model() && list->model()->rowCount() > 0;
    });
}

void installProbe()
{
    FirstPaintProbe::install(isFilledSentenceWindow);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)

int main(int argc, char **argv)
{
    return Program::run(argc, argv);
}
