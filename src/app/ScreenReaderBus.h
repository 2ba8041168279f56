#pragma once

#include <QString>

class QAccessibleInterface;

// What Qt 6.4's bridge to the desktop's accessibility bus cannot say, said
// on that bus as a screen reader expects it. The bridge sends a changed
// description without its words (a screen reader then says nothing), and
// drops every change of state but "checked", "active" and "enabled", so an
// opened or closed row goes unheard. These events leave through the
// bridge's own connection, from the object's own path, so that the screen
// reader takes them as coming from the object it stands on.
namespace ScreenReaderBus {

// The object's description, as it reads now, has changed.
void descriptionChanged(QAccessibleInterface *object);

// The object's state `state` (the bus's name for it: "expanded") is now `on`.
void stateChanged(QAccessibleInterface *object, const QString &state, bool on);

} // namespace ScreenReaderBus
