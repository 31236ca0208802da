// A pool of objects built from one template.

#include "app/pools/object_pool.h"

#include "base/log.h"
#include "engine/core/application.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_loader.h"

namespace Varnholt::Common {

// Free objects wait in a queue of references that do not keep them alive, inactive under the
// pool's own object. GetObject takes from the front and PoolObject adds at the back, while a
// preload and an empty queue both build through CreateObject. Building needs the template that
// PreloadObject stores and a template loader installed in the application; without either, an
// error is logged and the caller gets null.
VARNHOLT_COMPONENT(ObjectPool);

void ObjectPool::PreloadObject(int count, const engine::ObjectTemplate& description) {
    m_template = description;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* made = CreateObject();
        if (!made) return;
        _pool.emplace_back(made);
    }
}

engine::GameObject* ObjectPool::CreateObject() {
    if (m_template.Empty()) {
        base::Error("object pool {} has no template to build from", Owner().Path());
        return nullptr;
    }
    engine::TemplateLoader* templates = engine::TemplateLoader::Of(App());
    if (!templates) {
        base::Error("object pool {}: no template loader is installed", Owner().Path());
        return nullptr;
    }
    engine::GameObject* made = templates->Instantiate(m_template, &Owner());
    if (!made) return nullptr;
    made->SetActive(false);
    // A listener of onCreateObject may destroy the new object, so the reference is asked again
    // afterwards and the result is then null.
    engine::Ref<engine::GameObject> alive(made);
    onCreateObject.Invoke(*made);
    return alive.GetIfAlive();
}

engine::GameObject* ObjectPool::GetObject() {
    engine::GameObject* object = nullptr;
    while (!object && !_pool.empty()) {
        object = _pool.front().GetIfAlive();
        _pool.pop_front();
        // An object already marked for destruction can still count as alive, so it is passed over
        // too.
        if (object && object->DestroyPending()) object = nullptr;
    }
    if (!object) object = CreateObject();
    if (!object) return nullptr;
    object->SetActive(true);
    object->SetParent(nullptr);
    return object;
}

void ObjectPool::PoolObject(engine::GameObject& object) {
    object.SetParent(&Owner());
    object.SetActive(false);
    _pool.emplace_back(&object);
}

void ObjectPool::ClearAll() {
    for (const auto& child : Owner().Children()) child->Destroy();
    _pool.clear();
}

}  // namespace Varnholt::Common
