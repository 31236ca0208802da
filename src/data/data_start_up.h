#pragma once
// The start-up steps of the data layer: the strings that ship with the game, so that the login screen
// can show its texts, and the build environment, without which no server address is known.

#include "engine/core/application.h"

namespace Varnholt {

/// Adds both checks to the application's start-up; either one missing stops start-up with its reason.
void AddDataStartUpChecks(engine::Application& app);

}  // namespace Varnholt
