#include "resources/resources_init.h"

#include <QtCore/qglobal.h>

// Q_INIT_RESOURCE must be used outside any namespace.
void initBytesnipResources()
{
    Q_INIT_RESOURCE(resources);
}
