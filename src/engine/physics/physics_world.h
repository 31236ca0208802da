#pragma once
// The triggers and bodies of one application: it moves bodies and reports trigger contacts in each
// fixed step, keeps the layer names and the layer collision matrix, and answers box queries.
//
// Any two enabled triggers on active objects of different objects touch when their boxes overlap and
// their layers collide; no body is needed. Listeners are the components of the trigger's own object.
//
// Contact order, in each fixed step's contact pass:
//  1. exits of contacts that ended because a trigger was disabled, hidden or destroyed since the last
//     pass, in the order those triggers left;
//  2. exits of contacts whose boxes no longer overlap or whose layers no longer collide;
//  3. enters of new contacts.
// Within 2 and 3 contacts go by pair: the pair's older trigger (by creation) first, then the newer.
// Each contact is told to the older trigger's object first (other = the newer trigger), then to the
// newer's. On an object, listeners are called in component order. Only active, enabled listeners on
// an active object hear a call, and an exit whose other trigger was destroyed is not told at all.
// Triggers added, moved or removed during the calls count from the next pass; a contact whose trigger
// left before its enter was told is never told.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/physics/aabb.h"

namespace engine {

class Application;
class BoxTrigger;
class Body;

using LayerMask = std::uint32_t;
constexpr int kLayerCount = 32;
constexpr LayerMask kAllLayers = 0xffffffffu;
/// The mask of one layer; a layer outside 0..31 gives the empty mask.
constexpr LayerMask LayerBit(int layer) {
    return layer >= 0 && layer < kLayerCount ? LayerMask{1} << layer : LayerMask{0};
}

class PhysicsWorld {
public:
    explicit PhysicsWorld(Application& app);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;

    /// The world of an application, made on first use.
    static PhysicsWorld& Of(Application& app);

    /// Layer 0 is "Default"; the others are named by the game.
    void NameLayer(int layer, std::string_view name);
    /// The layer of that name, or -1.
    int LayerByName(std::string_view name) const;
    const std::string& LayerName(int layer) const;

    /// Every pair of layers collides until told otherwise; the matrix is symmetric.
    void SetLayersCollide(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const;

    /// The oldest trigger whose box overlaps the given one, on the given layers, or null.
    BoxTrigger* OverlapBox(glm::vec2 centre, glm::vec2 size, LayerMask layers = kAllLayers) const;
    /// Every such trigger, oldest first.
    std::vector<BoxTrigger*> OverlapBoxAll(glm::vec2 centre, glm::vec2 size, LayerMask layers = kAllLayers) const;

    std::size_t TriggerCount() const { return m_triggers.size(); }
    std::size_t ContactCount() const { return m_contacts.size(); }
    bool Touching(const BoxTrigger& a, const BoxTrigger& b) const;

private:
    friend class BoxTrigger;
    friend class Body;

    struct Entry {
        std::uint64_t id;
        Ref<BoxTrigger> trigger;
    };
    struct Contact {
        Ref<BoxTrigger> first;  ///< the older trigger
        Ref<BoxTrigger> second;
    };
    using PairKey = std::pair<std::uint64_t, std::uint64_t>;

    void Add(BoxTrigger& trigger);
    void Remove(BoxTrigger& trigger);
    void Add(Body& body);
    void Remove(Body& body);
    void MoveBodies();
    void FindContacts();
    void TellExit(const Contact& contact);
    std::vector<PairKey> OverlappingPairs(std::vector<Aabb>& bounds) const;

    Application& m_app;
    int m_bodySystem = 0;
    int m_contactSystem = 0;
    std::vector<Entry> m_triggers;  ///< kept in creation order
    std::vector<Ref<Body>> m_bodies;
    std::map<PairKey, Contact> m_contacts;
    std::vector<Contact> m_leftContacts;  ///< ended by a trigger leaving; told at the next pass
    std::array<LayerMask, kLayerCount> m_matrix;
    std::array<std::string, kLayerCount> m_layerNames;
};

}  // namespace engine
