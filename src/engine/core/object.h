#pragma once
// The base of everything that lives in the object tree: a name, an id and a life token that weak
// references watch.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// Shared between an object and every Ref to it; cleared when the object is destroyed.
struct LifeToken {
    bool alive = true;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return m_name; }
    void SetName(std::string_view name) { m_name = name; }
    std::uint64_t InstanceId() const { return m_instanceId; }

    /// False from the moment the object is torn down; Refs to it then test false.
    bool IsAlive() const { return m_life->alive; }
    const std::shared_ptr<LifeToken>& Life() const { return m_life; }

protected:
    /// Called by the owner just before the object is freed.
    void MarkDead() { m_life->alive = false; }

private:
    std::string m_name;
    std::uint64_t m_instanceId;
    std::shared_ptr<LifeToken> m_life;
};

}  // namespace engine
