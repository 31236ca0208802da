#pragma once
// The build environment the program was started in (Develop, QA, Stage or Product), for the few places
// that behave differently while developing; Product until the program says otherwise.

#include <string>

#include "engine/core/application.h"

namespace Varnholt {

class EnvironmentChoice {
public:
    explicit EnvironmentChoice(engine::Application&) {}
    static EnvironmentChoice& Of(engine::Application& app) { return app.Service<EnvironmentChoice>(); }

    bool IsDevelop() const { return name == "Develop"; }

    std::string name = "Product";
};

}  // namespace Varnholt
