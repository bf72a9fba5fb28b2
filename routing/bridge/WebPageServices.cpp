#include "routing/bridge/WebPageServices.h"

Ref<WebPageServices> WebPageServices::shareInstance() { return Singletons::shared<WebPageServices>(); }
