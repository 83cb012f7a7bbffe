/*
 * Exercises live board content: how objects enter and leave the static registry ILiveContent::all,
 * how templates become objects, how animators track their clips, how colours are painted, and what
 * the Project settings and events do. Probe objects write each lifecycle call into a shared
 * journal together with their registration state, so a test can compare the exact order of calls.
 * The journal is static, so the fixture empties it before each test. Engine time moves on through
 * StepFrames, and delayed effects such as destruction or the end of a loop are checked after those
 * frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/BoardFixture.h"
#include "board/Content.h"
#include "board/ContentAnimator.h"
#include "board/SetSpriteColor.h"

using namespace boardtest;

namespace {

// Entries read tag:call:in or tag:call:out, where the last part is IsRegistered() at the moment of
// the call.
std::vector<std::string> journal;

class Probe final : public ILiveContent {
public:
    std::string tag;
    // When set, OnKill registers this probe, which puts a new entry into the registry in the
    // middle of a kill sweep.
    Probe* spawnOnKill = nullptr;
    void Initialize() override { journal.push_back(tag + ":init:" + (IsRegistered() ? "in" : "out")); }
    void Reset() override { journal.push_back(tag + ":reset:" + (IsRegistered() ? "in" : "out")); }
    // Logs before it spawns, so the kill entry comes ahead of the init entry of the spawned probe.
    void OnKill() override {
        journal.push_back(tag + ":kill:" + (IsRegistered() ? "in" : "out"));
        if (spawnOnKill) ILiveContent::Add(spawnOnKill);
    }
};

class Marker final : public ISlotContent {};

// Carries two optional interfaces beside the slot content base, so a test can compare what the
// accessors return with a cast to each base.
class PaintedMarker final : public ISlotContent, public IGoalExclusive, public IColored {
public:
    ItemColor color() const override { return paint; }
    void setColor(ItemColor c) override { paint = c; }
    ItemColor paint = ItemColor::Unknown;
};

class BoardContent : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        journal.clear();
    }
    // The tag is set after AddComponent, so a call made while the component is being attached
    // would be logged without it. The probe is not registered here; tests call ILiveContent::Add
    // themselves.
    Probe* Make(const std::string& tag) {
        auto* probe = engine::Node::Create(tag)->AddComponent<Probe>();
        probe->tag = tag;
        return probe;
    }
};

}  // namespace

// Add runs Initialize before the object enters the registry, hence init:out. Kill runs Reset while
// the object is still registered and OnKill once it has left, hence reset:in and then kill:out.
TEST_F(BoardContent, AddInitialisesFirstAndKillResetsWhileRegistered) {
    Probe* a = Make("a");
    ILiveContent::Add(a);
    EXPECT_EQ(ILiveContent::all, (std::vector<ILiveContent*>{a}));
    // The Ref can be asked after the kill whether the node still exists; the raw pointer could not
    // tell.
    engine::Ref<engine::Node> node(a->GetNode());
    a->Kill();
    EXPECT_EQ(journal, (std::vector<std::string>{"a:init:out", "a:reset:in", "a:kill:out"}));
    EXPECT_TRUE(ILiveContent::all.empty());
    // The registry is empty straight after Kill, while the node is only expected to be gone once a
    // frame has run.
    StepFrames(1);
    EXPECT_FALSE(node) << "an object the cache does not know is destroyed";

    journal.clear();
    // This probe was never added. Kill still runs Reset and OnKill in the same order, but both see
    // it as unregistered.
    Probe* b = Make("b");
    b->Kill();
    EXPECT_EQ(journal, (std::vector<std::string>{"b:reset:out", "b:kill:out"}));
}

// In both passes the kill of the first probe registers the late one during the sweep.
// KillEverything leaves it in the registry, so the size is 1; Clear ends with an empty registry,
// so the size is 0.
TEST_F(BoardContent, KillEverythingKeepsLateComersAndClearDropsThem) {
    for (bool clear : {false, true}) {
        Probe* a = Make("a");
        Probe* late = Make("late");
        a->spawnOnKill = late;
        ILiveContent::Add(a);
        if (clear)
            ILiveContent::Clear();
        else
            ILiveContent::KillEverything();
        EXPECT_EQ(ILiveContent::all.size(), clear ? 0u : 1u) << clear;
        // The late probe survives the KillEverything pass and would otherwise still be registered
        // in the next one.
        ILiveContent::all.clear();
    }
}

TEST_F(BoardContent, GetAllAndContainsByType) {
    // The two slots made here are live content too: GetAll<Slot>() finds them in the same registry
    // that holds the chips.
    Rect(2, 1);
    auto* chip = Put<TestChip>(At(0, 0));
    auto* other = Put<TestChip>(At(1, 0));
    other->colour = ItemColor::Blue;
    EXPECT_EQ(ILiveContent::GetAll<TestChip>().size(), 2u);
    // The predicate narrows the type match: two objects are TestChips, and one of them is blue.
    auto blue = ILiveContent::GetAll<TestChip>([](TestChip* c) { return c->colour == ItemColor::Blue; });
    EXPECT_EQ(blue, (std::vector<TestChip*>{other}));
    EXPECT_EQ(ILiveContent::GetAll<Slot>().size(), 2u);
    // An interface works as the type as well: a TestChip counts as an IChip, while nothing on this
    // board is an ICage.
    EXPECT_TRUE(ILiveContent::Contains<IChip>());
    EXPECT_FALSE(ILiveContent::Contains<ICage>());
    (void)chip;
}

// Two contents are equal when they share one original node. The copy points at the node of the
// first probe, so the two match in either direction, while the second probe has an original of its
// own.
TEST_F(BoardContent, EqualContentByOriginal) {
    Probe* a = Make("a");
    Probe* b = Make("b");
    Probe* copy = Make("copy");
    a->SetOriginal(a->GetNode());
    b->SetOriginal(b->GetNode());
    copy->SetOriginal(a->GetNode());
    EXPECT_TRUE(a->EqualContent(a));
    EXPECT_FALSE(a->EqualContent(b)) << "each is its own original";
    EXPECT_TRUE(copy->EqualContent(a));
    EXPECT_TRUE(a->EqualContent(copy));
    EXPECT_FALSE(a->EqualContent(nullptr));
    Probe* bare = Make("bare");
    bare->SetOriginal(nullptr);
    EXPECT_FALSE(bare->EqualContent(a));
}

TEST_F(BoardContent, AssetPathsByKind) {
    // The kind picks the folder and the name is appended to it, without a file extension.
    EXPECT_EQ(Content::GetAssetPath("SimpleChip", Content::ContentType::Feature),
              "Match3Submodule/Export/Match/LevelPrefabs/Feature/SimpleChip");
    EXPECT_EQ(Content::GetAssetPath("Slot", Content::ContentType::Main), "Match3Submodule/Export/Match/Main/Slot");
    // A kind that maps to no folder gives nullopt instead of a half-built path.
    EXPECT_EQ(Content::GetAssetPath("x", static_cast<Content::ContentType>(8)), std::nullopt);
    // A name without a template gives null, so a caller has to check the result before using it.
    EXPECT_EQ(Content::Emit<TestChip>("Missing", Content::ContentType::Feature), nullptr);
    EXPECT_EQ(Content::GetTemplateName<TestChip>(), "TestChip");
}

// Dirties a chip's flags, slot and hit reason, lets it be destroyed, then emits the same template
// again and expects none of that state on the result. This must hold whether the object is reused
// or new.
TEST_F(BoardContent, EmittedContentIsRegisteredAndComesBackCleanAfterItsDestruction) {
    Rect(1, 1);
    auto* chip = Content::Emit<TestChip>("TestChip", Content::ContentType::Feature);
    ASSERT_NE(chip, nullptr);
    EXPECT_TRUE(chip->IsRegistered());
    EXPECT_EQ(chip->original(), chip->GetNode());
    EXPECT_NE(chip->IconRenderer.Get(), nullptr);
    ASSERT_NE(chip->animator.Get(), nullptr);
    EXPECT_TRUE(chip->animator->IsPlaying() == false);
    chip->OnPress();
    EXPECT_TRUE(chip->animator->IsPlaying("Press")) << "clip map built from the template";

    auto* other = Content::Emit<TestChip>("TestChip", Content::ContentType::Feature);
    EXPECT_FALSE(chip->EqualContent(other)) << "each emitted object is its own original";

    // Puts the chip into the slot, so its destruction also has to release the slot, which is
    // checked at the end.
    chip->Setup(At(0, 0), nullptr);
    chip->combinating = true;
    chip->Hit(HitReason::Matching, nullptr, false);
    // Gives the destruction started by Hit time to finish before the template is emitted again.
    StepFrames(6);
    engine::Ref<TestChip> again(Content::Emit<TestChip>("TestChip", Content::ContentType::Feature));
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->willbeDestroyed);
    EXPECT_FALSE(again->destroying());
    EXPECT_FALSE(again->combinating);
    EXPECT_EQ(again->hitReason, HitReason::Unknown);
    EXPECT_EQ(again->slot.Get(), nullptr);
    EXPECT_EQ(At(0, 0)->chip(), nullptr);
}

// Complete lets a loop end at the start of a cycle. At 0.05 of a one second clip it rewinds to 0
// at once and stops with the next frame; at 0.5 the clip plays on until it wraps.
TEST_F(BoardContent, AnimatorCompletesALoopAtItsCycleStart) {
    auto* animator = engine::Node::Create("fx")->AddComponent<ContentAnimator>();
    animator->names = {"Idle"};
    animator->clips = {"Anim/idle"};
    animator->lengths = {1.0f};
    animator->loops = {1};
    // Created before the fields were set: build the clip map again as a template would.
    auto* fresh = engine::Node::Create("fx2");
    // An inactive node holds back the component's start-up until the lists are filled;
    // SetActive(true) then builds the clip map from them.
    fresh->SetActive(false);
    auto* anim = fresh->AddComponent<ContentAnimator>();
    anim->names = animator->names;
    anim->clips = animator->clips;
    anim->lengths = animator->lengths;
    anim->loops = animator->loops;
    fresh->SetActive(true);

    // An unknown name gives a wait that is already over, so a routine waiting on it would not
    // hang.
    auto wait = anim->PlayAndWait("Nope");
    EXPECT_FALSE(wait->KeepWaiting());

    anim->Play("Idle");
    anim->Find("Idle")->time = 0.05f;
    anim->Complete("Idle");
    EXPECT_EQ(anim->Find("Idle")->time, 0.f) << "rewound at once";
    EXPECT_TRUE(anim->IsPlaying("Idle"));
    // After Complete the clip still counts as playing; the stop comes with this frame, which also
    // empties current_clip.
    StepFrames(1);
    EXPECT_FALSE(anim->IsPlaying("Idle"));
    EXPECT_FALSE(anim->current_clip.has_value());

    anim->Play("Idle");
    anim->Find("Idle")->time = 0.5f;
    anim->Complete("Idle");
    // A frame is 1/60 s, so three of them take the clip from 0.5 to 0.55, short of its length of
    // 1.
    StepFrames(3);
    EXPECT_TRUE(anim->IsPlaying("Idle")) << "waits for the loop to wrap";
    // Forty more frames add about 0.67 s, so the clip passes 1.0, wraps and stops there.
    StepFrames(40);
    EXPECT_FALSE(anim->IsPlaying("Idle"));
}

TEST_F(BoardContent, AnimatorsOfTheSameListsKeepTheirOwnClipsAndNamesOfOneAssetShareIt) {
    auto make = [](const char* name) {
        auto* node = engine::Node::Create(name);
        // Keeps the component from starting before its four lists are filled. They are parallel:
        // entries with the same index belong together.
        node->SetActive(false);
        auto* anim = node->AddComponent<ContentAnimator>();
        anim->names = {"Press", "Tap", "Glow"};
        // Press and Tap name the same asset and so resolve to one clip state. Press comes first,
        // so its length of 0.5 and its loop value of 0 count, and Tap's 2.0 and 1 are ignored.
        anim->clips = {"Anim/press", "Anim/press", "Anim/glow"};
        anim->lengths = {0.5f, 2.0f, 1.0f};
        anim->loops = {0, 1, 1};
        node->SetActive(true);
        return anim;
    };
    ContentAnimator* a = make("a");
    ContentAnimator* b = make("b");
    a->Play("Press");
    EXPECT_TRUE(a->IsPlaying("Tap")) << "one clip asset under two names";
    EXPECT_FALSE(b->IsPlaying("Press"));
    ASSERT_NE(a->Find("Tap"), nullptr);
    EXPECT_EQ(a->Find("Tap")->length, 0.5f) << "the first name of an asset sets its length";
    EXPECT_FALSE(a->Find("Tap")->loop);
    // Forty frames are about 0.67 s, past the length of 0.5. A clip that does not loop stops and
    // keeps its time at the end, while the other animator's clip stays at 0.
    StepFrames(40);
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_EQ(a->Find("Press")->time, 0.5f);
    EXPECT_EQ(b->Find("Press")->time, 0.f);
    EXPECT_EQ(b->Find("Nope"), nullptr);
    // Idle for a while, it plays again when asked.
    a->Play("Glow");
    // Six frames at 1/60 s make 0.1, so none of the idle time before Play is added to the clip.
    StepFrames(6);
    EXPECT_TRUE(a->IsPlaying("Glow"));
    EXPECT_NEAR(a->Find("Glow")->time, 0.1f, 1e-4f);
}

TEST_F(BoardContent, SpriteColourKeepsAlphaAndMissingSpriteKeepsTheOldOne) {
    auto* paint = engine::Node::Create("paint")->AddComponent<SetSpriteColor>();
    paint->color.a = 0.5f;
    // With false the alpha of 0.5 stays and only r, g and b come from RealColors; with true,
    // below, the alpha is taken from there as well.
    paint->SetColor(ItemColor::Blue, false);
    ColorRGBA blue = RealColors::Get(ItemColor::Blue);
    EXPECT_EQ(paint->color, (ColorRGBA{blue.r, blue.g, blue.b, 0.5f}));
    paint->SetColor(ItemColor::Blue, true);
    EXPECT_EQ(paint->color, blue);

    paint->action = SetSpriteColor::Action::ChangeSprite;
    // Red alone has an entry. Green finds none and leaves the sprite as it was, so a missing
    // mapping does not blank the image.
    paint->sprites = {{ItemColor::Red, "red"}};
    paint->sprite = "old";
    paint->SetColor(ItemColor::Green, false);
    EXPECT_EQ(paint->sprite, "old");
    paint->SetColor(ItemColor::Red, false);
    EXPECT_EQ(paint->sprite, "red");
}

using BoardSettings = BoardTest;

TEST_F(BoardSettings, EnableWritesThePlayValues) {
    auto* node = engine::Node::Create("Project");
    // Staying inactive at first lets the test see both states: slot_offset is 0.96 after
    // construction and 0.77 once the node is enabled.
    node->SetActive(false);
    auto* project = node->AddComponent<Project>();
    // Construction alone sets main(); the node is still inactive here.
    EXPECT_EQ(Project::main(), project);
    EXPECT_FLOAT_EQ(project->slot_offset, 0.96f);
    EXPECT_FLOAT_EQ(project->chip_acceleration, 30.f);
    node->SetActive(true);
    EXPECT_FLOAT_EQ(project->slot_offset, 0.77f);
    EXPECT_FLOAT_EQ(project->chip_acceleration, 32.f);
    EXPECT_FLOAT_EQ(project->chip_max_velocity, 27.f);
    EXPECT_FLOAT_EQ(project->chip_start_velosity, 4.5f);
    EXPECT_FLOAT_EQ(project->chip_mix_waiting_time, 0.32f);
    // Just the range is checked, since the test does not fix the seed: 9 to 998, both ends
    // included.
    EXPECT_GE(Project::randomSeed, 9);
    EXPECT_LE(Project::randomSeed, 998);

    auto* second = engine::Node::Create("Project2")->AddComponent<Project>();
    EXPECT_EQ(Project::main(), second) << "the last one constructed wins";
}

// Events with and without an argument have different types, so each kind needs its own loop. A new
// event belongs in both the adding and the checking list, or the test would not notice that
// ClearDelegates leaves it out.
TEST_F(BoardSettings, ClearDelegatesEmptiesEveryEvent) {
    auto noArg = [] {};
    auto withContent = [](ISlotContent*) {};
    for (auto* e : {&Project::onSlotContentIncreate, &Project::onSlotContentGenerated, &Project::onChipCrush,
                    &Project::onStartWaitingNextMove, &Project::onLevelComplete, &Project::onLevelEnd,
                    &Project::onLevelFailed, &Project::onAllTargetsIsReached, &Project::onScoreChanged,
                    &Project::onReachedTheStar})
        e->AddListener(noArg);
    for (auto* e : {&Project::onSlotContentDestroyed, &Project::onSlotContentPrepareToDestroy,
                    &Project::OnSingleTargetReached})
        e->AddListener(withContent);
    Project::ClearDelegates();
    for (auto* e : {&Project::onSlotContentIncreate, &Project::onSlotContentGenerated, &Project::onChipCrush,
                    &Project::onStartWaitingNextMove, &Project::onLevelComplete, &Project::onLevelEnd,
                    &Project::onLevelFailed, &Project::onAllTargetsIsReached, &Project::onScoreChanged,
                    &Project::onReachedTheStar})
        EXPECT_EQ(e->Count(), 0u);
    for (auto* e : {&Project::onSlotContentDestroyed, &Project::onSlotContentPrepareToDestroy,
                    &Project::OnSingleTargetReached})
        EXPECT_EQ(e->Count(), 0u);
}

// Two objects of one type are used because an interface pointer remembered from the first object
// would be wrong for the second.
TEST_F(BoardContent, InterfacesAreThoseOfEachObjectsOwnType) {
    auto* first = engine::Node::Create("first")->AddComponent<PaintedMarker>();
    auto* second = engine::Node::Create("second")->AddComponent<PaintedMarker>();
    auto* plain = engine::Node::Create("plain")->AddComponent<Marker>();
    for (PaintedMarker* painted : {first, second}) {
        // Each base has its own place inside the object, so the cast gives the exact address the
        // accessor must return.
        EXPECT_EQ(painted->colored(), static_cast<IColored*>(painted));
        EXPECT_EQ(painted->goalExclusive(), static_cast<IGoalExclusive*>(painted));
        EXPECT_EQ(painted->bomb(), nullptr);
        EXPECT_EQ(painted->mixable(), nullptr);
    }
    second->setColor(ItemColor::Red);
    EXPECT_EQ(second->colored()->color(), ItemColor::Red);
    EXPECT_EQ(first->colored()->color(), ItemColor::Unknown);
    EXPECT_EQ(plain->colored(), nullptr);
    EXPECT_EQ(plain->goalExclusive(), nullptr);
    EXPECT_EQ(plain->destroyable(), nullptr);
}
