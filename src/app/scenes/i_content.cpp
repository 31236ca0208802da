// The base of a content: loaded once, entered and left by messages under its class name.

#include "app/scenes/i_content.h"

#include "base/log.h"
#include "engine/core/game_object.h"

namespace Varnholt {

using Contents::Event::EnterContentMsg;
using Contents::Event::ExitContentMsg;

// Runs a content's life: Load subscribes it to the enter and exit messages under its dynamic class
// name and starts Loading, which waits for the content's data and its dialogs and then reports.
// Enter and Exit answer the messages and keep m_isActive; Unload undoes the subscription.
// m_listening keeps a repeated Load from subscribing twice.
void IContent::Load(OnComplete onComplete) {
    m_contentName = ClassName(typeid(*this));
    _onLoadComplete = std::move(onComplete);
    _uiLoader = GetComponent<IContentUILoader>();
    if (!m_listening) {
        engine::Bus& bus = App().GetBus();
        bus.AddListener<EnterContentMsg>(m_contentName, this, &IContent::Enter);
        bus.AddListener<ExitContentMsg>(m_contentName, this, &IContent::Exit);
        m_listening = true;
    }
    StartRoutine(Loading());
}

engine::Routine IContent::Loading() {
    // Both flags go down before OnLoadStart, whose base version raises the first at once; lowering
    // them afterwards would undo that.
    _contentLoadComplete = false;
    _uiLoadComplete = false;
    OnLoadStart();
    if (IContentUILoader* dialogs = _uiLoader.GetIfAlive()) {
        engine::Ref<IContent> self(this);
        dialogs->Load([self] {
            if (!self) return;
            self->_uiLoadComplete = true;
            self->OnUILoadComplete();
        });
    } else {
        _uiLoadComplete = true;
    }
    // This wait keeps the report out of the Load call even when all is ready, which
    // ContentsLoader::SetUp relies on to queue its callback afterwards.
    co_await engine::NextFrame();
    engine::Until loaded([this] { return _contentLoadComplete && _uiLoadComplete; });
    co_await loaded;
    OnLoadComplete();
    if (_onLoadComplete) _onLoadComplete(Owner());
}

void IContent::Unload() {
    if (m_listening) {
        engine::Bus& bus = App().GetBus();
        bus.RemoveListener<EnterContentMsg>(m_contentName, this, &IContent::Enter);
        bus.RemoveListener<ExitContentMsg>(m_contentName, this, &IContent::Exit);
        m_listening = false;
    }
    // Runs whether or not the content was entered, so an override can't assume that OnEnter came
    // first.
    OnExit();
    if (IContentUILoader* dialogs = _uiLoader.GetIfAlive()) dialogs->Unload();
    OnUnload();
}

void IContent::Enter(const EnterContentMsg& /*message*/) {
    if (m_isActive) {
        base::Warn("{} are entered.", m_contentName);
        return;
    }
    m_isActive = true;
    base::Log("entering {}", m_contentName);
    OnEnter();
}

void IContent::Exit(const ExitContentMsg& /*message*/) {
    OnExit();
    m_isActive = false;
}

}  // namespace Varnholt
