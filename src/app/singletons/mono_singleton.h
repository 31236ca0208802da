#pragma once
// The base of every long-lived manager: one instance per type and application, found among the
// loaded objects or made on first use, kept across scene changes, and never made again once the
// application has begun to shut down.
//
//   class QuestManager : public MonoSingleton<QuestManager> {
//       void Init() override;     // runs once, on the instance that becomes the singleton
//       void Release() override;  // runs when that instance is destroyed
//   };
//   QuestManager::Instance()->ForceSavePlayTime();
//   if (QuestManager::isAlive()) ...          // in teardown paths, never creates

#include <typeindex>
#include <typeinfo>

#include "app/singletons/dont_destroy_object.h"
#include "app/singletons/singleton_registry.h"
#include "base/log.h"
#include "engine/core/application.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/guarded.h"
#include "engine/core/ref.h"

namespace Varnholt {

template <class T>
class MonoSingleton : public engine::Component {
public:
    /// The live instance; found or made on first use. Empty (it throws when followed) when it could
    /// not be made, as once shutdown has begun.
    static engine::Ref<T> Instance();
    /// True while an instance exists; never makes one.
    static bool isAlive();

    // The instance registers itself when it wakes and lets go when destroyed; managers hook Init
    // and Release in place of these.
    void Awake() final;
    void OnDestroy() final;

protected:
    virtual void Init() {}
    virtual void Release() {}

private:
    static std::type_index Key() { return std::type_index(typeid(T)); }
    static engine::Ref<T> Search(engine::Application& app);
    /// Makes this the instance and runs Init; registering first lets Init reach Instance.
    void Adopt(SingletonRegistry& registry);
};

template <class T>
engine::Ref<T> MonoSingleton<T>::Instance() {
    engine::Application& app = engine::Application::Current();
    SingletonRegistry& registry = SingletonRegistry::Of(app);
    if (auto* live = dynamic_cast<T*>(registry.Find(Key()))) return engine::Ref<T>(live);
    std::string type = SingletonRegistry::FullName(typeid(T));
    if (app.ShuttingDown()) {
        base::Warn("{} is not made again while the game shuts down", type);
        return {};
    }
    if (engine::Ref<T> found = Search(app)) {
        base::Log("Find Singleton-instance. Type: {}, InstanceID: {}", type, found->InstanceId());
        found->Adopt(registry);
        return found;
    }
    base::Log("Create Singleton-instance. - Begin - Type: {}", type);
    engine::GameObject& object = app.CreateObject(type);
    T& made = object.AddComponent<T>();
    // Made while a template holds waking back, it has not registered itself yet.
    if (!registry.Find(Key()) && made.IsAlive()) made.Adopt(registry);
    auto* instance = dynamic_cast<T*>(registry.Find(Key()));
    if (!instance) {
        base::Error("Problem during the creation of {}", type);
        return {};
    }
    base::Log("Create Singleton-instance. - End - Type: {}, InstanceID: {}", type, instance->InstanceId());
    return engine::Ref<T>(instance);
}

template <class T>
bool MonoSingleton<T>::isAlive() {
    if (!engine::Application::HasCurrent()) return false;
    auto* registry = engine::Application::Current().template FindService<SingletonRegistry>();
    return registry && registry->Find(Key()) != nullptr;
}

template <class T>
engine::Ref<T> MonoSingleton<T>::Search(engine::Application& app) {
    for (const auto& root : app.Roots()) {
        if (root->DestroyPending()) continue;
        for (T* candidate : root->template GetComponentsInChildren<T>())
            if (!candidate->Owner().DestroyPending()) return engine::Ref<T>(candidate);
    }
    return {};
}

template <class T>
void MonoSingleton<T>::Adopt(SingletonRegistry& registry) {
    registry.Register(Key(), *this);
    engine::Guarded("Init", *this, [this] { Init(); });
}

template <class T>
void MonoSingleton<T>::Awake() {
    // Kept across scene changes wherever it was placed, duplicates too (they go at once anyway).
    DontDestroyObject::Keep(Owner());
    SingletonRegistry& registry = SingletonRegistry::Of(App());
    engine::Component* registered = registry.Find(Key());
    std::string type = SingletonRegistry::FullName(typeid(T));
    if (!registered) {
        base::Log("{} woke as the singleton, InstanceID: {}", type, InstanceId());
        Adopt(registry);
    } else if (registered != this) {
        base::Log("{} is a singleton: instance {} stays, the duplicate {} is destroyed", type, registered->InstanceId(),
                  InstanceId());
        Owner().Destroy();
    }
}

template <class T>
void MonoSingleton<T>::OnDestroy() {
    SingletonRegistry* registry = App().template FindService<SingletonRegistry>();
    if (!registry || registry->Find(Key()) != this) return;
    base::Log("Destroy : {}, InstanceID: {}", SingletonRegistry::FullName(typeid(T)), InstanceId());
    engine::Guarded("Release", *this, [this] { Release(); });
    registry->Forget(Key(), *this);
}

}  // namespace Varnholt
