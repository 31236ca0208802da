/*
 * Runs two fixed-step callbacks, one moving bodies and one comparing the current trigger overlaps
 * with the contacts remembered from the pass before. Triggers sit in a vector sorted by instance
 * id, and contacts in a map keyed by the two ids, smaller first, so lookups are binary searches
 * and reports come in a repeatable order. Listeners may enable, disable or destroy things while
 * being told, so the passes work on copies and weak references and check again before each call. A
 * trigger that leaves has its contacts parked until the next contact pass, which tells those exits
 * first.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <numeric>

#include "base/log.h"
#include "engine/core/application.h"
#include "engine/physics/body.h"
#include "engine/physics/box_trigger.h"
#include "engine/physics/trigger_listener.h"

namespace engine {
namespace {

bool ValidLayer(int layer) { return layer >= 0 && layer < kLayerCount; }

// Gives LayerName something lasting to refer to when the layer is out of range, since it returns a
// reference.
const std::string& NoName() {
    static const std::string empty;
    return empty;
}

/// Tells one side of a contact to the listeners on its object.
void TellObject(BoxTrigger& self, const Ref<BoxTrigger>& other, bool enter) {
    GameObject& owner = self.Owner();
    if (!owner.ActiveInHierarchy()) return;
    // The listeners are called from a copied list of references, because a call may add or remove
    // components and so disturb the owner's own list.
    std::vector<Ref<Component>> components;
    components.reserve(owner.Components().size());
    for (const auto& component : owner.Components()) components.emplace_back(component.get());
    for (const Ref<Component>& ref : components) {
        Component* component = ref.GetIfAlive();
        BoxTrigger* otherTrigger = other.GetIfAlive();
        // Checked again before each component: an earlier listener may have destroyed the other
        // trigger or deactivated this object, and the remaining ones then hear nothing.
        if (!otherTrigger || !owner.ActiveInHierarchy()) return;
        if (!component || !component->IsActiveAndEnabled()) continue;
        auto* listener = dynamic_cast<TriggerListener*>(component);
        if (!listener) continue;
        Guarded(enter ? "trigger enter" : "trigger exit", *component, [&] {
            if (enter)
                listener->OnTriggerEnter(*otherTrigger);
            else
                listener->OnTriggerExit(*otherTrigger);
        });
    }
}

}  // namespace

PhysicsWorld::PhysicsWorld(Application& app) : m_app(app) {
    m_matrix.fill(kAllLayers);
    m_layerNames[0] = "Default";
    m_bodySystem = app.AddSystem(Phase::FixedBodies, [this] { MoveBodies(); });
    m_contactSystem = app.AddSystem(Phase::FixedContacts, [this] { FindContacts(); });
}

// Both callbacks capture this world, so they must be unregistered before it goes.
PhysicsWorld::~PhysicsWorld() {
    m_app.RemoveSystem(m_bodySystem);
    m_app.RemoveSystem(m_contactSystem);
}

PhysicsWorld& PhysicsWorld::Of(Application& app) { return app.Service<PhysicsWorld>(); }

void PhysicsWorld::NameLayer(int layer, std::string_view name) {
    if (!ValidLayer(layer)) {
        base::Error("layer {} can't be named '{}': layers are 0 to {}", layer, name, kLayerCount - 1);
        return;
    }
    m_layerNames[static_cast<std::size_t>(layer)] = name;
}

int PhysicsWorld::LayerByName(std::string_view name) const {
    // Unnamed layers hold an empty string, so without this check an empty name would match the
    // first of them.
    if (name.empty()) return -1;
    for (int layer = 0; layer < kLayerCount; ++layer)
        if (m_layerNames[static_cast<std::size_t>(layer)] == name) return layer;
    return -1;
}

const std::string& PhysicsWorld::LayerName(int layer) const {
    return ValidLayer(layer) ? m_layerNames[static_cast<std::size_t>(layer)] : NoName();
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    if (!ValidLayer(a) || !ValidLayer(b)) {
        base::Error("layers {} and {} are not both between 0 and {}", a, b, kLayerCount - 1);
        return;
    }
    // Writes one direction of the pair. For layers 1 and 3, the two calls change bit 3 of row 1
    // and bit 1 of row 3, which keeps the matrix symmetric.
    auto set = [&](int row, int column) {
        LayerMask& mask = m_matrix[static_cast<std::size_t>(row)];
        mask = collide ? (mask | LayerBit(column)) : (mask & ~LayerBit(column));
    };
    set(a, b);
    set(b, a);
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
    return ValidLayer(a) && ValidLayer(b) && (m_matrix[static_cast<std::size_t>(a)] & LayerBit(b)) != 0;
}

void PhysicsWorld::Add(BoxTrigger& trigger) {
    std::uint64_t id = trigger.InstanceId();
    // Inserting at the lower bound keeps the list sorted by id, which the binary searches in
    // FindContacts and the oldest-first box queries depend on.
    auto at = std::lower_bound(m_triggers.begin(), m_triggers.end(), id,
                               [](const Entry& entry, std::uint64_t key) { return entry.id < key; });
    if (at != m_triggers.end() && at->id == id) return;
    // A bad layer is logged but the trigger is still listed. Its layer is read afresh in each
    // pass, so it can make contacts once moved to a valid one.
    if (!ValidLayer(trigger.Owner().Layer()))
        base::Error("the trigger of {} is on layer {}, which touches nothing", trigger.Owner().Path(),
                    trigger.Owner().Layer());
    m_triggers.insert(at, Entry{id, Ref<BoxTrigger>(trigger)});
}

// No listener is called from here. The trigger's contacts leave the map at once, so Touching turns
// false, and their exits wait in m_leftContacts for the next contact pass.
void PhysicsWorld::Remove(BoxTrigger& trigger) {
    std::uint64_t id = trigger.InstanceId();
    std::erase_if(m_triggers, [id](const Entry& entry) { return entry.id == id; });
    for (auto it = m_contacts.begin(); it != m_contacts.end();) {
        if (it->first.first == id || it->first.second == id) {
            m_leftContacts.push_back(std::move(it->second));
            it = m_contacts.erase(it);
        } else {
            ++it;
        }
    }
}

void PhysicsWorld::Add(Body& body) {
    auto at = std::lower_bound(m_bodies.begin(), m_bodies.end(), body.InstanceId(),
                               [](const Ref<Body>& entry, std::uint64_t key) {
                                   const Body* alive = entry.GetIfAlive();
                                   return alive && alive->InstanceId() < key;
                               });
    if (at != m_bodies.end() && at->Address() == &body) return;
    m_bodies.insert(at, Ref<Body>(body));
}

void PhysicsWorld::Remove(Body& body) {
    // References to bodies that have died are swept out along with this one.
    std::erase_if(m_bodies, [&](const Ref<Body>& entry) { return entry.Address() == &body || !entry; });
}

void PhysicsWorld::MoveBodies() {
    double step = m_app.GetTime().fixedDeltaTime;
    std::vector<Ref<Body>> bodies = m_bodies;  // a body's move may add or remove others
    // Looked up again at its turn, so a body destroyed or disabled by an earlier move in this pass
    // is skipped.
    for (const Ref<Body>& ref : bodies)
        if (Body* body = ref.GetIfAlive(); body && body->IsActiveAndEnabled()) body->StepBody(step);
}

bool PhysicsWorld::Touching(const BoxTrigger& a, const BoxTrigger& b) const {
    std::uint64_t x = a.InstanceId();
    std::uint64_t y = b.InstanceId();
    // Keys hold the smaller id first, so asking about 7 and 3 looks up (3, 7) and the argument
    // order doesn't matter.
    return m_contacts.contains(x < y ? PairKey{x, y} : PairKey{y, x});
}

// Dereferences each entry unchecked, so dead triggers must be erased first, as FindContacts does.
// Fills `bounds` in trigger order and returns the keys sorted.
std::vector<PhysicsWorld::PairKey> PhysicsWorld::OverlappingPairs(std::vector<Aabb>& bounds) const {
    std::size_t count = m_triggers.size();
    bounds.resize(count);
    std::vector<int> layers(count);
    std::vector<const GameObject*> owners(count);
    for (std::size_t i = 0; i < count; ++i) {
        const BoxTrigger& trigger = *m_triggers[i].trigger;
        bounds[i] = trigger.WorldBounds();
        layers[i] = trigger.Owner().Layer();
        owners[i] = &trigger.Owner();
    }
    // Sort and sweep along x: only boxes whose x ranges overlap are compared.
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        // Equal left edges fall back to the index, which keeps the order the same from run to run.
        return bounds[a].min.x != bounds[b].min.x ? bounds[a].min.x < bounds[b].min.x : a < b;
    });
    std::vector<PairKey> pairs;
    std::vector<std::size_t> open;
    for (std::size_t index : order) {
        // Drops boxes that end at or before this one's left edge, matching the edge rule of
        // Overlaps. With x ranges 0 to 2, 1 to 3 and 2 to 4, the third box meets only the second,
        // as the first is dropped at 2.
        std::erase_if(open, [&](std::size_t other) { return bounds[other].max.x <= bounds[index].min.x; });
        for (std::size_t other : open) {
            if (owners[other] == owners[index] || !bounds[other].Overlaps(bounds[index])) continue;
            if (!LayersCollide(layers[other], layers[index])) continue;
            std::uint64_t a = m_triggers[other].id;
            std::uint64_t b = m_triggers[index].id;
            pairs.push_back(a < b ? PairKey{a, b} : PairKey{b, a});
        }
        open.push_back(index);
    }
    // FindContacts needs this order twice: for its binary search over the pairs and for telling
    // enters by the older trigger.
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

void PhysicsWorld::FindContacts() {
    // Taken out before any listener runs, so contacts that end during these calls collect in the
    // emptied member for the next pass.
    std::vector<Contact> left = std::move(m_leftContacts);
    m_leftContacts.clear();
    for (const Contact& contact : left) TellExit(contact);

    std::erase_if(m_triggers, [](const Entry& entry) { return !entry.trigger; });
    std::vector<Aabb> bounds;
    std::vector<PairKey> pairs = OverlappingPairs(bounds);
    // Listeners can change m_triggers below, so `find` reads this copy. The pairs were built from
    // the same entries, which is why it needs no check for a missing id.
    std::vector<Entry> snapshot = m_triggers;
    auto registered = [this](std::uint64_t id) {
        auto at = std::lower_bound(m_triggers.begin(), m_triggers.end(), id,
                                   [](const Entry& entry, std::uint64_t key) { return entry.id < key; });
        return at != m_triggers.end() && at->id == id && at->trigger;
    };
    auto find = [&snapshot](std::uint64_t id) {
        auto at = std::lower_bound(snapshot.begin(), snapshot.end(), id,
                                   [](const Entry& entry, std::uint64_t key) { return entry.id < key; });
        return at->trigger;
    };

    // Ended contacts are gathered and erased before anyone is told, because a listener that
    // disables a trigger changes m_contacts and could invalidate the iterator.
    std::vector<Contact> ended;
    for (auto it = m_contacts.begin(); it != m_contacts.end();) {
        if (std::binary_search(pairs.begin(), pairs.end(), it->first)) {
            ++it;
        } else {
            ended.push_back(std::move(it->second));
            it = m_contacts.erase(it);
        }
    }
    for (const Contact& contact : ended) TellExit(contact);

    for (const PairKey& key : pairs) {
        if (m_contacts.contains(key)) continue;
        // A trigger that left during an earlier call of this pass makes no new contact.
        if (!registered(key.first) || !registered(key.second)) continue;
        // Stored before the calls, so IsTouching is already true inside OnTriggerEnter.
        Contact& contact = m_contacts[key] = Contact{find(key.first), find(key.second)};
        Contact told = contact;  // the map entry may go while the listeners run
        if (BoxTrigger* first = told.first.GetIfAlive()) TellObject(*first, told.second, true);
        // If the older side's listeners made either trigger leave, the contact is gone from the
        // map and the newer side gets no enter.
        if (!m_contacts.contains(key)) continue;
        if (BoxTrigger* second = told.second.GetIfAlive()) TellObject(*second, told.first, true);
    }
}

void PhysicsWorld::TellExit(const Contact& contact) {
    if (BoxTrigger* first = contact.first.GetIfAlive()) TellObject(*first, contact.second, false);
    if (BoxTrigger* second = contact.second.GetIfAlive()) TellObject(*second, contact.first, false);
}

// Tests the boxes as they are now, not as the last contact pass saw them, and filters by `layers`
// alone, without the collision matrix. The list is in id order, so the first hit is the oldest.
BoxTrigger* PhysicsWorld::OverlapBox(glm::vec2 centre, glm::vec2 size, LayerMask layers) const {
    Aabb box = Aabb::FromCentre(centre, size);
    for (const Entry& entry : m_triggers) {
        BoxTrigger* trigger = entry.trigger.GetIfAlive();
        if (trigger && (LayerBit(trigger->Owner().Layer()) & layers) && trigger->WorldBounds().Overlaps(box))
            return trigger;
    }
    return nullptr;
}

std::vector<BoxTrigger*> PhysicsWorld::OverlapBoxAll(glm::vec2 centre, glm::vec2 size, LayerMask layers) const {
    Aabb box = Aabb::FromCentre(centre, size);
    std::vector<BoxTrigger*> found;
    for (const Entry& entry : m_triggers) {
        // Dead triggers can stay listed until the next contact pass, so each is checked here.
        BoxTrigger* trigger = entry.trigger.GetIfAlive();
        if (trigger && (LayerBit(trigger->Owner().Layer()) & layers) && trigger->WorldBounds().Overlaps(box))
            found.push_back(trigger);
    }
    return found;
}

}  // namespace engine
