#pragma once
// Binds a label to a string key, so that it shows the key's text in the current language and follows
// a change of language.

#include <boost/describe/class.hpp>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/label.h"

namespace Varnholt {

class UILocalStringConvert : public engine::Component {
public:
    std::string LocalizeID;
    /// The label to bind; the one on this object when left empty.
    engine::Ref<engine::Label> TextTarget;

    void SetLocalizeID(std::string key);

    /// A template's binding happens as the object first shows, so that a panel opened in the middle of
    /// a frame never shows the key itself for a frame; start binds again (fields set in code).
    void Awake() override;
    void Start() override;

    BOOST_DESCRIBE_CLASS(UILocalStringConvert, (), (LocalizeID, TextTarget), (), ())

private:
    void Bind();
};

}  // namespace Varnholt
