#pragma once
// What the training and enhance rows share: the level, value and price texts, the maximum mark that
// takes the button's place, and the affordability colours. Each row gathers its own parts into a view
// and hands it here, so the two rows draw by one body.

#include <string>

#include <glm/vec4.hpp>

#include "engine/core/ref.h"

namespace engine {
class GameObject;
class Image;
class Label;
class ParticleSystem;
}  // namespace engine

namespace Varnholt::UpgradeRowParts {

/// The parts of one row; any may be absent.
struct View {
    engine::Label* level = nullptr;
    engine::Label* state = nullptr;
    engine::Label* nextState = nullptr;
    engine::Label* price = nullptr;
    engine::GameObject* maxMark = nullptr;
    engine::GameObject* button = nullptr;
    engine::Image* buttonImage = nullptr;
    glm::vec4 priceEnable{1}, priceDisable{1}, buttonEnable{1}, buttonDisable{1};
};

/// "Lv 12" by the localised level pattern.
std::string LevelText(int level);
void WriteLevel(const View& view, int level);
/// Below the maximum "12 >" and the next value; at it only the value.
void WriteValues(const View& view, double current, double next, bool atMax);
/// "MAX" at the maximum, else the row's price text.
void WritePrice(const View& view, bool atMax, const std::string& price);
/// At the maximum the mark takes the button's place (hiding a held button ends the hold).
void ShowMax(const View& view);
/// The full check: the mark at the maximum, else the button in the colours of whether it can be paid.
void CheckAfford(const View& view, bool atMax, bool affordable);
void Replay(const engine::Ref<engine::ParticleSystem>& particle);

}  // namespace Varnholt::UpgradeRowParts
