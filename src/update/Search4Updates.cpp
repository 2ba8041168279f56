// The update check of the application object.
#include "app/App.h"

void App::Search4Updates()
{
    // The version feed is not asked yet. A check whose request does not
    // succeed shows nothing, and that is all this one does.
}
