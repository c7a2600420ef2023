/*
 * Takes objects from the pool manager and gives them back, checking the order of the calls they
 * receive, the growth of a pool, what is refused, delayed returns and the debug list. A `Shell` on
 * each pooled object logs its calls, and the tests compare that log with the counts the manager
 * keeps. Every test starts with a scene that holds nothing but the manager, so the first take
 * creates the pool.
 */
#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "game/core/pool/pool_manager.h"
#include "support/sandbox.h"

namespace {

using namespace engine;
using namespace KavoGame::GlobalComponent;
using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

/// Writes down what the pool does to it.
class Shell final : public Component, public IInitable {
public:
    void Init() override {
        Note("init");
        // Read inside the callback, because only here can it be seen whether the pool has counted
        // this object yet.
        countedInUse.push_back(PoolManager::Instance()->ItemInUseCount);
    }
    void DeInit() override {
        Note("deinit");
        countedInUse.push_back(PoolManager::Instance()->ItemInUseCount);
    }
    void First(Object&) { Note("first"); }
    void Second(Object&) { Note("second"); }

    std::vector<std::string> calls;
    /// What the pool counted at each `Init` and `DeInit`.
    std::vector<int> countedInUse;

private:
    // The suffix records whether the object was active during the call, which pins down the order
    // of activation and callback: `Init` comes after switching on, `DeInit` after switching off.
    void Note(const std::string& what) { calls.push_back(what + (Self().IsActive() ? " on" : " off")); }
};

class Pool : public testing::Test {
protected:
    // The manager stands away from the origin, so a returned object found at zero has not simply
    // taken over the manager's position.
    Sandbox game{[] { CreateObject("Pools", {5.f, 5.f, 5.f}).Add<PoolManager>(); }};
    PoolManager& pool = *PoolManager::Instance();
    const Template shell{"Shell", [](Object& root) { root.Add<Shell>(); }};
};

TEST_F(Pool, AnObjectGoesOutAndComesBack) {
    const Ref<Shell> taken = pool.GetFromPool<Shell>(shell);
    Object& object = taken->Self();
    EXPECT_FALSE(object.Parent());
    EXPECT_EQ(pool.PrefabOf(taken), shell);
    object.SetPosition(kOne);

    pool.AddBeforeReturnEvent(taken, {*taken, &Shell::First});
    pool.AddBeforeReturnEvent(taken, [](Object&) { throw std::runtime_error("jammed"); });
    pool.AddBeforeReturnEvent(taken, {*taken, &Shell::Second});
    // Adding a handler a second time moves it to the end instead of making it run twice, hence
    // "second" before "first" in the log. The handler that throws is logged as an error and does
    // not keep the later ones from running.
    pool.AddBeforeReturnEvent(taken, {*taken, &Shell::First});
    EXPECT_TRUE(pool.ReturnToPool(taken));

    EXPECT_THAT(taken->calls, ElementsAre("init on", "second on", "first on", "deinit off"));
    EXPECT_THAT(taken->countedInUse, ElementsAre(0, 1)) << "counted once it is ready, until it has been put back";
    EXPECT_EQ(game.TakeError("jammed\n"), 1);
    EXPECT_EQ(object.Path(), "Pools/Shell_Pool/Shell(Clone)");
    EXPECT_EQ(object.Position(), kZero);
    // An object that is already back belongs to nobody: another return, a new handler and the
    // question for its prefab are all turned down.
    EXPECT_FALSE(pool.ReturnToPool(taken));
    EXPECT_FALSE(pool.AddBeforeReturnEvent(taken, {*taken, &Shell::First}));
    EXPECT_FALSE(pool.PrefabOf(taken));

    taken->calls.clear();
    // The prefab's component leads to the same pool as the template, so the same object comes out.
    // No "first" or "second" is logged this time, since handlers last for one take only.
    EXPECT_EQ(pool.GetFromPool(*shell.Prototype().Get<Shell>()), taken);
    pool.ReturnToPool(object);
    EXPECT_THAT(taken->calls, ElementsAre("init on", "deinit off"));
}

TEST_F(Pool, DoublesUpToItsLimit) {
    std::vector<int> sizes;
    Ref<Object> last;
    for (int i = 0; i < 100; ++i) {
        last = pool.GetFromPool(shell);
        if (sizes.empty() || sizes.back() != pool.TotalItemsCount) sizes.push_back(pool.TotalItemsCount);
    }
    // The size doubles whenever the pool runs out. After 64 the next step would be 128, which is
    // cut to the limit of 100.
    EXPECT_THAT(sizes, ElementsAre(2, 4, 8, 16, 32, 64, 100));

    // A full pool gives back an empty reference and a log entry rather than an exception, so
    // callers have to check what they get.
    EXPECT_FALSE(pool.GetFromPool<Shell>(shell));
    EXPECT_TRUE(game.Logged("PoolManager: pool, named Shell exceed maximum object count 100"));
    pool.ReturnToPool(last);
    EXPECT_EQ(pool.GetFromPool(Template{"Shell", [](Object&) {}}), last) << "pools go by name";
    EXPECT_EQ(pool.ItemInUseCount, 100);
}

TEST_F(Pool, RefusesCopiesAndUnknownNames) {
    const auto throwsCopy = ThrowsMessage<std::exception>(StrEq("Prefab based objects are only allowed"));
    EXPECT_THAT([&] { pool.GetFromPool(*Spawn(shell).Get<Shell>()); }, throwsCopy);
    EXPECT_THAT([&] { pool.InitPoolingPrefab(*Spawn(shell).Get<Shell>()); }, throwsCopy);
    const auto throwsNoSuchPool = ThrowsMessage<std::exception>(StrEq("No such pool named Shell"));
    // The refused calls above must not have created a pool on the way, or this name would be
    // known.
    EXPECT_THAT([&] { pool.GetFromPoolNotInitable("Shell"); }, throwsNoSuchPool);
    // A pool requested with no objects is not set up, and a later take throws, although a take
    // without this call would have created the pool.
    pool.InitPoolingPrefab(shell, 0);
    EXPECT_THAT([&] { pool.GetFromPool(shell); }, throwsNoSuchPool);
}

TEST_F(Pool, ADelayedReturnCountsGameTimeAndServesOneTake) {
    const Ref<Object> object = pool.GetFromPool(shell);
    pool.ReturnToPoolWithDelay(object, 1.f);
    // The object comes back by hand before its delay is over and goes out again. If the old delay
    // of 1 s were still running, it would end this second take early and the 2 s measured below
    // would come out too short.
    pool.ReturnToPool(object);
    ASSERT_EQ(pool.GetFromPool(shell), object);

    time::SetScale(0.f);
    pool.ReturnToPoolWithDelay(object, 2.f);
    // Three seconds at a time scale of zero must use up none of the 2 s delay.
    game.Wait(3.f);
    time::SetScale(1.f);
    EXPECT_NEAR(game.WaitUntil([&] { return !object->IsActive(); }), 2.f, 0.03f);
}

TEST_F(Pool, ListsWhatIsInUseWhenDebugging) {
    pool.IsDebug = true;
    game.Wait(1.f);
    const Ref<Object> kept = pool.GetFromPool(shell);
    pool.ReturnToPool(pool.GetFromPool(shell));
    game.Wait(9.5f);
    EXPECT_THAT(pool.DebugArray, ElementsAre(kept));
    // The 1.00 matches the second that passed before the object was taken. The one returned at
    // once is missing from the list.
    EXPECT_TRUE(game.Logged("1.00 Shell(Clone)"));
}

}  // namespace
