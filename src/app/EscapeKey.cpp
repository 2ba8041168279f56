#include "app/EscapeKey.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace {

// Swallows Escape once it reaches the dialog itself, after its controls had
// their say (a text field may still use the key).
class EscapeFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != parent() || event->type() != QEvent::KeyPress)
            return false;
        return static_cast<QKeyEvent *>(event)->matches(QKeySequence::Cancel);
    }
};

} // namespace

void ignoreEscape(QWidget *dialog)
{
    dialog->installEventFilter(new EscapeFilter(dialog));
}
