// Object pools: hand-out order, timed returns, growth from a template, and members that were
// destroyed while pooled.

#include <gtest/gtest.h>

#include "app/app_fixture.h"
#include "app/pools/keyed_object_pool.h"
#include "app/pools/object_pool.h"
#include "app/pools/plain_object_pool.h"
#include "app/pools/static_object_pool.h"
#include "base/log_capture.h"

namespace Varnholt::test {
namespace {

using engine::GameObject;

// Puts four kinds of pool through the same cycle of handing out, taking back and clearing: one
// with a fixed set of children, one that grows from a template, one with a queue per key, and one
// for plain C++ objects. For pools of game objects the tests also destroy a pooled member and run
// a frame, since the object goes only then, and check that the pool passes over it. The fixture's
// pool has three inactive children, A, B and C.
class StaticObjectPoolTest : public AppFixture {
protected:
    StaticObjectPoolTest() {
        GameObject& root = app->CreateObject("Pool");
        // The children are made before the pool component is added, so they are all there for the
        // pool to take up.
        for (const char* name : {"A", "B", "C"}) root.CreateChild(name).SetActive(false);
        pool = &root.AddComponent<StaticObjectPool>();
    }
    /// Runs frames until `seconds` of game time have passed.
    void Wait(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
    std::string NameOf(GameObject* object) { return object ? object->Name() : "none"; }

    StaticObjectPool* pool = nullptr;
};

TEST_F(StaticObjectPoolTest, HandsOutItsChildrenInOrderThenNoneAndTakesPlainOnesBack) {
    EXPECT_EQ(NameOf(pool->GetObject()), "A");
    EXPECT_EQ(NameOf(pool->GetObject()), "B");
    GameObject* c = pool->GetObject();
    EXPECT_EQ(NameOf(c), "C");
    EXPECT_EQ(pool->GetObject(), nullptr);
    EXPECT_FALSE(c->ActiveSelf());  // the pool leaves the active state alone
    pool->PoolObject(*c);
    EXPECT_EQ(pool->GetObject(), c);
    // All three objects are out at this point, so the list holds every member and not just the
    // free ones.
    EXPECT_EQ(pool->PoolObjectList().size(), 3u);
}

TEST_F(StaticObjectPoolTest, TimedEntriesComeBackTogetherNewestFirstInTheirSetState) {
    GameObject* a = pool->GetAutoPoolObject(0.5f);        // comes back inactive, as it is now
    GameObject* b = pool->GetAutoPoolObject(0.5f, true);  // comes back active
    a->SetActive(true);
    pool->PoolObject(*a);  // timed: only the timer brings it back
    // Only C is free: the return of a by hand had no effect.
    EXPECT_EQ(pool->FreeCount(), 1u);
    // This is 15 frames, and the next wait 18; together 33 frames or 0.55 s, just past the timer's
    // 0.5 s.
    Wait(0.25);
    EXPECT_EQ(pool->FreeCount(), 1u);
    Wait(0.3);
    EXPECT_EQ(pool->FreeCount(), 3u);
    // It was switched on after being taken, yet returns inactive: the state to restore was fixed
    // when it was handed out.
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_TRUE(b->ActiveSelf());
    // C was free all along; then the newer timed entry, then the older.
    EXPECT_EQ(NameOf(pool->GetObject()), "C");
    EXPECT_EQ(pool->GetObject(), b);
    EXPECT_EQ(pool->GetObject(), a);
}

TEST_F(StaticObjectPoolTest, AChildDestroyedWhilePooledLeavesThePool) {
    app->Find("Pool/A")->Destroy();
    Frames(1);
    // The first request already gives B; the destroyed A doesn't use up a turn with a null.
    EXPECT_EQ(NameOf(pool->GetObject()), "B");
    EXPECT_EQ(NameOf(pool->GetObject()), "C");
    EXPECT_EQ(pool->GetObject(), nullptr);
}

class TemplatePoolTest : public AppFixture {
protected:
    TemplatePoolTest() {
        // The child Spark is there so that a test can see the whole tree being built and not just
        // its root.
        WriteTemplates("fx/hits", {{"Hit", "<Object name='Hit'><Object name='Spark'/></Object>"}});
        hit = *AssetBundleManager::GetAsset<engine::ObjectTemplate>("fx/hits", "Hit");
        pool = &app->CreateObject("Pool").AddComponent<Common::ObjectPool>();
        // Keeps the name and active state as the callback sees them, so the size of created is the
        // number of objects built. createdActive starts as true, so false proves that the callback
        // ran on an inactive object.
        pool->onCreateObject.Add(pool->Owner(), [this](GameObject& made) {
            created.push_back(made.Name());
            createdActive = made.ActiveSelf();
        });
    }
    engine::ObjectTemplate hit;
    Common::ObjectPool* pool = nullptr;
    std::vector<std::string> created;
    bool createdActive = true;
};

TEST_F(TemplatePoolTest, GrowsFromTheTemplateOnlyWhenNothingIsFree) {
    pool->PreloadObject(1, hit);
    EXPECT_EQ(created.size(), 1u);
    EXPECT_FALSE(createdActive);
    GameObject* first = pool->GetObject();
    GameObject* second = pool->GetObject();  // none free: built afresh
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(created.size(), 2u);
    EXPECT_NE(second->Find("Spark"), nullptr);
    EXPECT_TRUE(second->ActiveSelf());
    // An object that is out has no parent; once returned it sits inactive under the pool's owner
    // again.
    EXPECT_EQ(second->Parent(), nullptr);

    pool->PoolObject(*first);
    EXPECT_EQ(first->Parent(), &pool->Owner());
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(pool->GetObject(), first);
    EXPECT_EQ(created.size(), 2u);
}

TEST_F(TemplatePoolTest, ClearAllDestroysOnlyFreeObjectsAndADestroyedMemberIsNotHandedOut) {
    pool->PreloadObject(3, hit);
    // A Ref turns empty when its object is destroyed, so it can still be tested afterwards, which
    // a plain pointer couldn't.
    engine::Ref<GameObject> out(pool->GetObject());
    // Of three preloaded objects one is out, so two children remain; destroying the first leaves
    // one, which the next request must return.
    pool->Owner().Child(0).Destroy();  // one free member goes
    Frames(1);
    GameObject* next = pool->GetObject();
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->ActiveSelf());
    EXPECT_EQ(created.size(), 3u);  // the last free one, nothing new

    engine::Ref<GameObject> back(next);
    pool->PoolObject(*next);
    pool->ClearAll();
    Frames(1);
    EXPECT_FALSE(back);
    EXPECT_TRUE(out);
    EXPECT_EQ(pool->FreeCount(), 0u);
}

TEST_F(TemplatePoolTest, APoolWithoutATemplateSaysSo) {
    LogCapture log;
    EXPECT_EQ(pool->GetObject(), nullptr);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0], "object pool Pool has no template to build from");
}

TEST_F(AppFixture, QueuePoolsHandOutWhatWasReturnedAndNothingForAnUnknownKey) {
    Common::KeyedObjectPool<int, GameObject> pools;
    GameObject& a = app->CreateObject("A");
    GameObject& b = app->CreateObject("B");
    EXPECT_EQ(pools.GetObject(1), nullptr);
    // Both go under key 1, a first. After b is destroyed the queue gives a and then nothing,
    // rather than a dead object.
    pools.PoolObject(1, a);
    pools.PoolObject(1, b);
    b.Destroy();
    Frames(1);
    EXPECT_EQ(pools.GetObject(1), &a);
    EXPECT_EQ(pools.GetObject(1), nullptr);  // b is gone
    pools.PoolObject(2, a);
    // Clearing a key destroys the objects waiting under it, so a can't be found after the next
    // frame.
    pools.Clear(2);
    Frames(1);
    EXPECT_EQ(app->Find("A"), nullptr);
}

// The value starts at 7 so that reading 0 proves Reset ran, and resets counts how often.
struct Record : IPoolObject {
    int value = 7;
    int resets = 0;
    void Reset() override {
        value = 0;
        ++resets;
    }
};

TEST(PlainObjectPool, HandsOutResetObjectsReusesReturnedOnesAndClearsThroughTheManager) {
    engine::Application app;
    std::unique_ptr<Record> made = Utility::ObjectPool<Record>::GetObject();
    EXPECT_EQ(made->value, 0);
    made->value = 5;
    Record* address = made.get();
    // Ownership passes to the pool here and leaves made empty, which is why the address was saved
    // beforehand.
    Utility::ObjectPool<Record>::ReturnObject(std::move(made));
    std::unique_ptr<Record> again = Utility::ObjectPool<Record>::GetObject();
    EXPECT_EQ(again.get(), address);
    EXPECT_EQ(again->value, 0);
    // Two hand-outs have led to two resets, the first on an object that was freshly made.
    EXPECT_EQ(again->resets, 2);

    Utility::ObjectPool<Record>::ReturnObject(std::move(again));
    // The manager isn't told the type, yet the pool for Record is emptied. The pool is reached
    // through static calls, so without a clear its objects would outlast the test.
    ObjectPoolManager::Clear_AllObjectPool();
    EXPECT_EQ(Utility::ObjectPool<Record>::Count(), 0u);
}

}  // namespace
}  // namespace Varnholt::test
