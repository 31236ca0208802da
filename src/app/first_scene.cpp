/*
 * Keeps the builder in a function-local static, constructed empty on first use and replaced by
 * each set.
 */
#include "app/first_scene.h"

namespace Varnholt {
namespace {
FirstSceneBuilder& Builder() {
    static FirstSceneBuilder builder;
    return builder;
}
}  // namespace

void SetFirstScene(FirstSceneBuilder builder) { Builder() = std::move(builder); }

const FirstSceneBuilder& FirstScene() { return Builder(); }

}  // namespace Varnholt
