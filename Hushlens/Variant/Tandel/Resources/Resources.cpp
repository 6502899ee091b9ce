#include "Hushlens/Variant/Tandel/Resources/Resources.h"

#include <QtCore/qglobal.h>

// The set lives in a static library: nothing references its object file, so it registers only through these calls.
void qInitResources()
{
    Q_INIT_RESOURCE(orvel_resources);
}

void qCleanupResources()
{
    Q_CLEANUP_RESOURCE(orvel_resources);
}
