/*
 * Exercises two event buses with different rules. EventManager is keyed by EventManagerType and
 * hands its listeners a std::any; EventDispatcher is keyed by text and calls them with typed
 * arguments. EventManager refuses a duplicate and lets a listener's exception out of Fire, while
 * EventDispatcher keeps duplicates, logs the exception and goes on. Both find a listener to remove
 * by comparing it with the one passed in, so a second Bind of the same object and method can stand
 * for the first. The last fixture checks that both drop listeners whose component is gone.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/EventDispatcher.h"
#include "core/EventKey.h"
#include "core/EventManager.h"
#include "engine/Component.h"
#include "engine/Node.h"
#include "support/EngineFixture.h"

using EventUtil::EventDispatcher;

namespace {
// A plain object, not an engine component. It notes which method ran and with what value, so a
// test can check the number, the order and the argument of the calls at once.
struct Listener {
    std::vector<std::string> calls;
    void OnAny(const std::any&) { calls.push_back("any"); }
    void OnNone() { calls.push_back("none"); }
    void OnInt(int v) { calls.push_back("int " + std::to_string(v)); }
};
}  // namespace

class EventManagerTest : public testsupport::EngineTest {};

TEST_F(EventManagerTest, DuplicateRefusedWithLogAndSnapshotDelivery) {
    Listener l;
    auto* bus = EventManager::Inst();
    auto handler = engine::Bind(&l, &Listener::OnAny);
    bus->Subscribe(EventManagerType::ClickSlot, handler);
    // A fresh Bind of the same object and method equals the first one, so this is refused as a
    // duplicate. The single entry in l.calls further down confirms that it was not added.
    bus->Subscribe(EventManagerType::ClickSlot, engine::Bind(&l, &Listener::OnAny));
    EXPECT_EQ(log_->Texts(engine::LogLevel::Error),
              std::vector<std::string>{"Subscribe same handler by key : ClickSlot"});

    // One listener removes itself and adds another during delivery: both take effect next time.
    std::vector<std::string> order;
    // Declared empty first because its body has to name it in order to unsubscribe. The body
    // captures by reference, so self, late and order must outlive both Fire calls.
    EventManager::Listener self;
    EventManager::Listener late([&](const std::any&) { order.push_back("late"); });
    self = EventManager::Listener([&](const std::any&) {
        order.push_back("self");
        bus->Unsubscribe(EventManagerType::ScoreChange, self);
        bus->Subscribe(EventManagerType::ScoreChange, late);
    });
    bus->Subscribe(EventManagerType::ScoreChange, self);
    // The first Fire works on the listeners present when it began and records only "self". By then
    // the list holds just late, so the second Fire records only "late". Delivery over the live
    // list would change it while it is being walked.
    bus->Fire(EventManagerType::ScoreChange);
    bus->Fire(EventManagerType::ScoreChange);
    EXPECT_EQ(order, (std::vector<std::string>{"self", "late"}));

    bus->Fire(EventManagerType::ClickSlot, std::any(3));
    EXPECT_EQ(l.calls.size(), 1u);
    EXPECT_TRUE(bus->IsSubscribed(EventManagerType::ClickSlot, handler));
    bus->Unsubscribe(EventManagerType::ClickSlot, handler);
    EXPECT_FALSE(bus->IsSubscribed(EventManagerType::ClickSlot, handler));
    EXPECT_FALSE(bus->IsSubscribed(EventManagerType::LevelBonus, handler)) << "key without entry";
}

TEST_F(EventManagerTest, ThrowingListenerStopsTheRestAndSilentFireLogsNothing) {
    auto* bus = EventManager::Inst();
    int after = 0;
    // Subscribed ahead of the counting listener, so after stays 0 only because the exception
    // leaves Fire at once. Code that calls Fire has to expect whatever its listeners throw.
    bus->Subscribe(EventManagerType::LevelComplete,
                   EventManager::Listener([](const std::any&) { throw std::runtime_error("stop"); }));
    bus->Subscribe(EventManagerType::LevelComplete, EventManager::Listener([&](const std::any&) { ++after; }));
    EXPECT_THROW(bus->Fire(EventManagerType::LevelComplete), std::runtime_error);
    EXPECT_EQ(after, 0);

    log_->Clear();
    // Firing a key that nobody subscribed to is not an error. With ShowEventLog off it leaves no
    // trace; with it on, the same call writes one line with the name of the key.
    bus->Fire(EventManagerType::BoosterOver);
    EXPECT_TRUE(log_->Entries().empty());
    bus->ShowEventLog = true;
    bus->Fire(EventManagerType::BoosterOver);
    EXPECT_EQ(log_->Texts(), std::vector<std::string>{"EventManager Fire Event : BoosterOver"});
}

TEST_F(EventManagerTest, UnsubscribeKeyRemovesAllAndMissingListenerIsAnError) {
    auto* bus = EventManager::Inst();
    Listener l;
    bus->Subscribe(EventManagerType::MoveCountChange, engine::Bind(&l, &Listener::OnAny));
    // Without a listener argument the whole key is emptied, whoever subscribed.
    bus->Unsubscribe(EventManagerType::MoveCountChange);
    bus->Fire(EventManagerType::MoveCountChange);
    EXPECT_TRUE(l.calls.empty());

    bus->Subscribe(EventManagerType::MoveCountChange, engine::Bind(&l, &Listener::OnAny));
    // This lambda was never subscribed, so nothing matches it and the attempt is logged as one
    // error instead of being thrown.
    bus->Unsubscribe(EventManagerType::MoveCountChange, EventManager::Listener([](const std::any&) {}));
    EXPECT_EQ(log_->Count(engine::LogLevel::Error), 1u);
}

class EventDispatcherTest : public testsupport::EngineTest {};

TEST_F(EventDispatcherTest, SignatureFixedByFirstListenerUntilTheNameEmpties) {
    Listener l;
    // The first listener fixes the parameter list for the name, here an empty one. Adding,
    // removing and triggering with an int are then each refused with an EventException, and the
    // texts are compared in full.
    EventDispatcher::AddEventListener("E", engine::Bind(&l, &Listener::OnNone));
    try {
        EventDispatcher::AddEventListener("E", engine::Bind(&l, &Listener::OnInt));
        FAIL() << "expected EventException";
    } catch (const EventException& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Try to add not correct event E. Current type is Action, adding type is Action<int>.");
    }
    try {
        EventDispatcher::RemoveEventListener("E", engine::Bind(&l, &Listener::OnInt));
        FAIL() << "expected EventException";
    } catch (const EventException& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Remove listener E\" failed, Current type is Action, adding type is Action<int>.");
    }
    try {
        // The argument makes this a call for int listeners. The mismatch is thrown before any
        // delivery, which is why l.calls is still empty afterwards.
        EventDispatcher::TriggerEvent("E", 5);
        FAIL() << "expected EventException";
    } catch (const EventException& e) {
        EXPECT_EQ(std::string(e.what()), "TriggerEvent E error: types of parameters are not match.");
    }
    EXPECT_TRUE(l.calls.empty());

    // Removing the last listener deletes the name together with its parameter list, so the same
    // name can take an int listener next.
    EventDispatcher::RemoveEventListener("E", engine::Bind(&l, &Listener::OnNone));
    EXPECT_FALSE(EventDispatcher::ContainsEvent("E"));
    EventDispatcher::AddEventListener("E", engine::Bind(&l, &Listener::OnInt));
    EventDispatcher::TriggerEvent("E", 7);
    EXPECT_EQ(l.calls, std::vector<std::string>{"int 7"});
}

TEST_F(EventDispatcherTest, DuplicatesCalledTwiceAndThrowingListenerDoesNotStopDelivery) {
    Listener l;
    auto none = engine::Bind(&l, &Listener::OnNone);
    // The same handler goes in on both sides of the throwing action. Two calls therefore show both
    // that the duplicate was kept and that delivery went on past the exception.
    EventDispatcher::AddEventListener(EventKey::HeartBeat, none);
    EventDispatcher::AddEventListener(EventKey::HeartBeat, engine::Action([] { throw std::runtime_error("bad"); }));
    EventDispatcher::AddEventListener(EventKey::HeartBeat, none);
    EventDispatcher::TriggerEvent(EventKey::HeartBeat);
    EXPECT_EQ(l.calls.size(), 2u);
    EXPECT_EQ(log_->Texts(engine::LogLevel::Exception), std::vector<std::string>{"bad"});

    EventDispatcher::RemoveEventListener(EventKey::HeartBeat, none);
    l.calls.clear();
    EventDispatcher::TriggerEvent(EventKey::HeartBeat);
    EXPECT_EQ(l.calls.size(), 1u) << "one remove leaves one call";
    // A name without listeners is passed over; an exception here would fail the test.
    EventDispatcher::TriggerEvent("nobody listens");
}

TEST_F(EventDispatcherTest, CleanupKeepsPermanentNames) {
    EventDispatcher::AddEventListener("keep", engine::Action([] {}));
    EventDispatcher::AddEventListener("drop", engine::Action([] {}));
    // The mark belongs to the name and has to be set before Cleanup runs. Unmarked names lose
    // their listeners and disappear.
    EventDispatcher::MarkAsPermanent("keep");
    EventDispatcher::Cleanup();
    EXPECT_TRUE(EventDispatcher::ContainsEvent("keep"));
    EXPECT_FALSE(EventDispatcher::ContainsEvent("drop"));
}

TEST(EventKeyTest, NamesThatDifferFromTheirConstants) {
    // Listeners are matched by the text, not by the constant, so code that writes the literal must
    // use "OnActivityLevelWin" to reach OnLevelWin. In the last row the two are the same.
    EXPECT_EQ(EventKey::OnLevelWin, "OnActivityLevelWin");
    EXPECT_EQ(EventKey::DestroyAllUI, "UIDestroyAll");
    EXPECT_EQ(EventKey::SessionExpiredOrEmpty, "SessionExpiredOrEmpty");
}

namespace {
// A real component, so that a handler bound to it can be dropped once its node is destroyed. Both
// methods share one counter, which adds up the calls from the two buses.
class BusListener final : public engine::Component {
public:
    int hits = 0;
    void OnAny(const std::any&) { ++hits; }
    void OnNone() { ++hits; }
};
}  // namespace

class EventBusLifetimeTest : public testsupport::EngineTest {};

// A listener bound to a component that is destroyed without unsubscribing is dropped by both buses:
// never called, nothing logged, and the bus goes on with the others.
TEST_F(EventBusLifetimeTest, ListenerOfAGoneComponentIsDropped) {
    auto* gone = engine::Node::Create("gone")->AddComponent<BusListener>();
    auto* kept = engine::Node::Create("kept")->AddComponent<BusListener>();
    // The listener that will vanish is added before the surviving one on both buses, so a bus that
    // stopped at the dead entry would never reach kept.
    EventManager::Inst()->Subscribe(EventManagerType::ClickSlot, engine::Bind(gone, &BusListener::OnAny));
    EventManager::Inst()->Subscribe(EventManagerType::ClickSlot, engine::Bind(kept, &BusListener::OnAny));
    EventDispatcher::AddEventListener(EventKey::HeartBeat, engine::Bind(gone, &BusListener::OnNone));
    EventDispatcher::AddEventListener("only the gone one", engine::Bind(gone, &BusListener::OnNone));
    EventDispatcher::AddEventListener(EventKey::HeartBeat, engine::Bind(kept, &BusListener::OnNone));

    engine::Node::Destroy(gone->GetNode());
    // Lets a frame pass so that the destroyed component is really gone before the events fire.
    StepFrames(1);
    EventManager::Inst()->Fire(EventManagerType::ClickSlot);
    EventDispatcher::TriggerEvent(EventKey::HeartBeat);
    EventDispatcher::TriggerEvent("only the gone one");

    // One call from each bus.
    EXPECT_EQ(kept->hits, 2);
    EXPECT_EQ(log_->Count(engine::LogLevel::Exception), 0u);
    EXPECT_EQ(log_->Count(engine::LogLevel::Error), 0u);
    EXPECT_FALSE(EventDispatcher::ContainsEvent("only the gone one")) << "the name goes with its last listener";
    // The dead entry is taken out of the list, not merely skipped, so only the listener of kept is
    // left.
    EXPECT_EQ(EventDispatcher::GetListenerInfo()[EventKey::HeartBeat].size(), 1u);
}
