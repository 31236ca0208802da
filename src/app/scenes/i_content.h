#pragma once
// The base of a content: a unit that is loaded once from its own package with its dialogs, and then
// entered and left by messages sent under its class name.
//
//   IContent::RequestContentEnter<GlobalContent>();   // sends EnterContentMsg under "GlobalContent"

#include <functional>
#include <string>

#include <boost/describe.hpp>

#include "app/messages/content_messages.h"
#include "app/scenes/class_name.h"
#include "app/scenes/i_content_ui_loader.h"
#include "engine/core/application.h"
#include "engine/core/component.h"

namespace Varnholt {

class IContent : public engine::Component {
public:
    using OnComplete = std::function<void(engine::GameObject& content)>;

    /// Starts listening under the class name and loading; `onComplete` runs with the content's object
    /// once its own data and its dialogs are in, never in the frame the load began.
    void Load(OnComplete onComplete);
    /// For a content that loads data of its own: its data are ready.
    void SetLoadComplete() { _contentLoadComplete = true; }
    /// Stops listening, leaves, and lets the dialogs go.
    void Unload();
    void Enter(const Contents::Event::EnterContentMsg& message);
    void Exit(const Contents::Event::ExitContentMsg& message);

    bool isActive() const { return m_isActive; }
    const std::string& ContentName() const { return m_contentName; }
    /// A content so marked survives its scene's unload.
    bool dontDestroy = false;

    template <class T>
    static std::string GetMsgName() {
        return ClassName<T>();
    }
    template <class T>
    static void RequestContentEnter() {
        engine::Application::Current().GetBus().Send(GetMsgName<T>(), Contents::Event::EnterContentMsg{});
    }
    template <class T>
    static void RequestContentExit() {
        engine::Application::Current().GetBus().Send(GetMsgName<T>(), Contents::Event::ExitContentMsg{});
    }

protected:
    /// The base marks the content's own data ready at once.
    virtual void OnLoadStart() { _contentLoadComplete = true; }
    virtual void OnLoading(float /*progress*/) {}
    virtual void OnLoadComplete() {}
    virtual void OnUILoadComplete() {}
    virtual void OnUnload() {}
    virtual void OnEnter() {}
    virtual void OnExit() {}

    bool _contentLoadComplete = true;
    bool _uiLoadComplete = true;

private:
    engine::Routine Loading();

    std::string m_contentName;
    engine::Ref<IContentUILoader> _uiLoader;
    OnComplete _onLoadComplete;
    bool m_isActive = false;
    bool m_listening = false;

    BOOST_DESCRIBE_CLASS(IContent, (), (dontDestroy), (), ())
};

}  // namespace Varnholt
