// The game's own ad route targets: the components an advert's close or reward reaches, found
// on the objects the ads controller names. The build list installs them.
#pragma once

#include <memory>

#include "ads/AdRouteTargets.h"

std::unique_ptr<AdRouteTargets> GameAdRoutes();
