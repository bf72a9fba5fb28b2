#include "location/LocationServer.h"

Ref<LocationServer> LocationServer::shareInstance() { return Singletons::shared<LocationServer>(); }
