#pragma once
// What the draw and equipment dialogs ask of services that have no home of their own yet: the tutorial
// guide and the chat system channel. Their owners set these when they come alive; one left unset does
// nothing (no guide running, no announcement), so the dialogs run on their own in tests.

#include <functional>
#include <string>

#include "engine/core/application.h"

namespace engine {
class GameObject;
}

namespace Varnholt {

struct GachaDialogLinks {
    explicit GachaDialogLinks(engine::Application&) {}

    /// True while the tutorial guide runs. Unset: false.
    std::function<bool()> DoingGuide;
    /// The guide's current quest kind. Unset: none (0).
    std::function<int()> GetGuideQuestSubTypeNameEnum;
    std::function<void()> SetNextGuideInterator;
    /// Makes a control the target of a guide step of a quest kind; a press leaves the marker on it.
    std::function<void(engine::GameObject& target, int questKind, int step)> ConnectGuideStep;
    /// The same for a step whose press moves the guide on to its next step (the equipment enhance step).
    std::function<void(engine::GameObject& target, int questKind, int step)> ConnectGuideNextStep;
    /// Queues a text for the chat system channel.
    std::function<void(const std::string& text)> SendSystemMessage;

    static GachaDialogLinks* Of(engine::Application& app) { return app.FindService<GachaDialogLinks>(); }
};

}  // namespace Varnholt
