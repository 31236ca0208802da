#pragma once
// The host of the global popups: it hears the popup records that the facade sends and shows each on a
// popup of its own, taken from a pool, so that several can stand on screen at once.

#include <optional>

#include <boost/describe.hpp>

#include "app/messages/global_ui_messages.h"
#include "app/pools/queue_object_pool.h"
#include "engine/templates/object_template.h"
#include "ui/framework/i_dialog.h"
#include "ui/global/popup_input.h"
#include "ui/global/popup_ok_cancel.h"

namespace Varnholt {

class GlobalPopupDialog : public IDialog {
public:
    static constexpr std::string_view kPackage = "ContentResources/GlobalContent";

    /// Popups that are on screen or in their motions.
    std::size_t ShownCount() const { return m_shown; }

protected:
    void OnLoad() override;
    void OnUnload() override;

private:
    void OnShowOk(const Event::ShowPopup_OkMsg& message);
    void OnShowOkCancel(const Event::ShowPopup_OkCancelMsg& message);
    void OnShowInput(const Event::ShowPopup_InputMsg& message);

    template <class T>
    T* MakePopup(const std::optional<engine::ObjectTemplate>& description, Common::QueueObjectPool<T>& pool);
    template <class T>
    T* TakePopup(const std::optional<engine::ObjectTemplate>& description, Common::QueueObjectPool<T>& pool);
    template <class T>
    GlobalPopupBase::EndHideAction ReturnTo(Common::QueueObjectPool<T>& pool);

    Common::QueueObjectPool<Popup_OkCancel> m_okCancelPool;
    Common::QueueObjectPool<Popup_Input> m_inputPool;
    std::optional<engine::ObjectTemplate> m_okCancelObj;
    std::optional<engine::ObjectTemplate> m_inputObj;
    std::size_t m_shown = 0;
    bool m_listening = false;

    BOOST_DESCRIBE_CLASS(GlobalPopupDialog, (IDialog), (), (), ())
};

}  // namespace Varnholt
