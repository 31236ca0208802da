#pragma once
// The start-up steps of the data layer: the strings that ship with the game, so that the login screen
// can show its texts, and the build environment, without which no server address is known.

#include <optional>

#include "data/build_environment_select_asset.h"
#include "engine/core/application.h"

namespace Varnholt {

/// Adds both checks to the application's start-up; either one missing stops start-up with its reason.
/// `environment`, when given (the program's option), takes the place of the one the asset selects.
void AddDataStartUpChecks(engine::Application& app, std::optional<BuildEnvironmentEnum> environment = std::nullopt);

}  // namespace Varnholt
