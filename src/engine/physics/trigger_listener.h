#pragma once
// What a component implements, next to Component, to hear the contacts of the triggers on its object.

namespace engine {

class BoxTrigger;

/// Calls arrive in the fixed step's contact pass. `other` is the trigger on the other object; it is
/// valid for the call only (keep a Ref to hold on to it).
class TriggerListener {
public:
    virtual void OnTriggerEnter(BoxTrigger& /*other*/) {}
    virtual void OnTriggerExit(BoxTrigger& /*other*/) {}

protected:
    ~TriggerListener() = default;
};

}  // namespace engine
