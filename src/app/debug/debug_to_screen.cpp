/*
 * Gathers the log's latest errors into one text and shows it on a label of the same object. Init
 * registers a log sink that passes each message to HandleLog, which rebuilds the text, and
 * OnDestroy removes the sink.
 */
#include "app/debug/debug_to_screen.h"

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/label.h"

namespace Varnholt {

VARNHOLT_COMPONENT(DebugToScreen);

void DebugToScreen::Init() {
    // A second sink would enter each error twice.
    if (onload) return;
    onload = true;
    if (engine::Label* label = Owner().GetComponent<engine::Label>()) {
        label->SetSize(10);
        label->SetColour({0.0f, 1.0f, 0.0f, 1.0f});
    }
    // The sink holds a checked reference, not a bare pointer, and skips messages once the
    // component is gone.
    engine::Ref<DebugToScreen> self(this);
    m_sink = base::AddLogSink([self](base::LogLevel level, std::string_view text) {
        if (self) self->HandleLog(text, level);
    });
}

void DebugToScreen::HandleLog(std::string_view logString, base::LogLevel type) {
    if (type != base::LogLevel::Error) return;
    myLogQueue.push_back("\n [Error] : " + std::string(logString));
    // The 21st error pushes out the oldest.
    if (myLogQueue.size() > kMaxEntries) myLogQueue.pop_front();
    myLog.clear();
    for (const std::string& entry : myLogQueue) myLog += entry;
    if (engine::Label* label = Owner().GetComponent<engine::Label>()) label->SetText(myLog);
}

void DebugToScreen::OnDestroy() {
    if (onload) base::RemoveLogSink(m_sink);
}

}  // namespace Varnholt
