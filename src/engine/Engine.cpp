/*
 * Runs the frame loop and owns the root nodes, preferences, HTTP client, routines and component
 * registry. Step advances the clocks, then drives scene loads, hooks, component passes and
 * routines in a fixed order, and leaves destruction and saving to the end. Components are found
 * through a flat registry, with one index list per pass that leaves out those with nothing to do
 * there. Registering, forgetting, compacting and SetUpdating must keep the registry and lists in
 * agreement, even while a pass is walking them. One engine at a time is reachable through Current.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/Component.h"
#include "engine/Files.h"
#include "engine/HttpClient.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Prefs.h"

namespace engine {

namespace {
Engine* g_current = nullptr;

// A function-local static, so hooks can be added from static initialisers in other files,
// whichever runs first.
std::vector<std::function<void()>>& ResetHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

constexpr int kMaxFixedStepsPerFrame = 8;
// Teardown hooks may make new nodes; after this many rounds what is left goes without hooks.
constexpr int kMaxTeardownRounds = 8;

}  // namespace

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
    if (g_current) throw std::logic_error("only one engine may exist at a time");
    // Set before the members are filled in, so code called from the rest of the constructor can
    // already reach Current().
    g_current = this;
    rng_.seed(options_.seed);
    fixedDeltaTime_ = options_.fixedDeltaTime;
    screenWidth_ = options_.screenWidth;
    screenHeight_ = options_.screenHeight;
    if (!options_.persistentPath.empty()) {
        // The error_code overload reports a failure to create the directory without throwing; the
        // constructor carries on.
        std::error_code ec;
        std::filesystem::create_directories(options_.persistentPath, ec);
        Files::RemoveStaleTempFiles(options_.persistentPath);
    }
    if (options_.memoryPrefs || options_.persistentPath.empty())
        prefs_ = std::make_unique<MemoryPrefsStore>();
    else
        prefs_ = std::make_unique<FilePrefsStore>(options_.persistentPath + "/prefs.json");
    http_ = std::make_unique<HttpClient>();
}

// Creates the store on first use and returns the same one afterwards. Each name has its own JSON
// file beside the main one, or lives in memory when there is no persistent path.
PrefsStore& Engine::Prefs(const std::string& name) {
    auto& store = namedPrefs_[name];
    if (!store) {
        if (options_.memoryPrefs || options_.persistentPath.empty())
            store = std::make_unique<MemoryPrefsStore>();
        else
            store = std::make_unique<FilePrefsStore>(options_.persistentPath + "/" + name + ".json");
    }
    return *store;
}

void Engine::SaveAllPrefs(bool onlyDirty) {
    // Each store is saved under a guard of its own, labelled with its name.
    if (!onlyDirty || prefs_->Dirty()) Guarded([&] { prefs_->Save(); }, "prefs");
    for (auto& [name, store] : namedPrefs_)
        if (!onlyDirty || store->Dirty()) Guarded([s = store.get()] { s->Save(); }, "prefs " + name);
}

Engine::~Engine() {
    SaveAllPrefs();
    http_->AbortAll();
    routines_.Clear();
    // Nothing walks the passes any more: the lists need not follow the teardown's forgetting.
    InvalidatePassLists();
    DestroyAll();
    components_.clear();
    InvalidatePassLists();
    pendingDestroy_.clear();
    // Destroy hooks may have started new routines since the first Clear.
    routines_.Clear();
    for (auto& hook : ResetHooks()) Guarded(hook, "reset");
    // Cleared last, so that destroy and reset hooks can still use Current().
    g_current = nullptr;
}

Engine& Engine::Current() {
    if (!g_current) throw std::logic_error("no engine is running");
    return *g_current;
}

bool Engine::HasCurrent() { return g_current != nullptr; }

void Engine::AddResetHook(std::function<void()> hook) { ResetHooks().push_back(std::move(hook)); }

// Adds a component to the registry and to each list that is already valid. The change to
// liveEvents_ makes the next UpdatePass look for components to begin. The new index is the
// highest, so appending it keeps the lists sorted.
void Engine::RegisterComponent(Component* c) {
    ++Component::liveEvents_;
    c->registryIndex_ = components_.size();
    const std::uint8_t quiet = QuietOfType(c->typeKey_);
    // Takes over what is already known about the class, so a new instance skips passes its type is
    // known not to use.
    c->quietPasses_ |= quiet;
    components_.push_back({c, c->quietPasses_, c->typeKey_});
    static constexpr std::uint8_t kListPass[4] = {Component::kQuietUpdate, Component::kQuietLateUpdate,
                                                  Component::kQuietFixedUpdate, Component::kBegun};
    // The slots must match PassSlot. Slot 0 additionally requires updating_, as that list holds
    // only components that want updates.
    for (int slot = 0; slot < 4; ++slot)
        if (passLists_[slot].valid && !(c->quietPasses_ & kListPass[slot]) && (slot != 0 || c->updating_))
            passLists_[slot].indices.push_back(static_cast<std::uint32_t>(c->registryIndex_));
}

void Engine::SetUpdating(Component* c, bool updating) {
    c->updating_ = updating;
    PassList& list = passLists_[0];
    // An invalid list needs no edit, because its rebuild reads updating_.
    if (!list.valid || c->registryIndex_ >= components_.size() || components_[c->registryIndex_].component != c)
        return;
    // The list is in registry order: the entry goes back to the place it had.
    const auto index = static_cast<std::uint32_t>(c->registryIndex_);
    auto at = std::lower_bound(list.indices.begin(), list.indices.end(), index);
    const bool listed = at != list.indices.end() && *at == index;
    const auto pos = static_cast<size_t>(at - list.indices.begin());
    // The cursor and end of the walk need correcting only when the update list itself is being
    // walked.
    const bool walking = walk_.slot == 0;
    if (updating) {
        const Registered& entry = components_[index];
        if (listed || ((entry.quiet | QuietOfType(entry.type)) & Component::kQuietUpdate)) return;
        list.indices.insert(at, index);
        if (!walking) return;
        // With next = 3, an insertion at position 1 moves the entry just called to position 3.
        // Without this step it would be called twice.
        if (pos < walk_.next) ++walk_.next;
        // Called in this walk when it was registered before the walk began and its place is ahead.
        if (index < walk_.registered) ++walk_.end;
    } else {
        if (!listed) return;
        list.indices.erase(at);
        if (!walking) return;
        // The reverse case: entries after the removed one move down, and an unchanged cursor would
        // skip one of them.
        if (pos < walk_.next) --walk_.next;
        if (pos < walk_.end) --walk_.end;
    }
}

void Engine::NoteQuietType(std::uint32_t type, std::uint8_t quiet) {
    // Only the hooks of the class; having begun is the component's own.
    quiet &= static_cast<std::uint8_t>(~Component::kBegun);
    // Type 0 is never recorded, so components with that key do not share quiet flags.
    if (!quiet || type == 0) return;
    if (type >= quietTypes_.size()) quietTypes_.resize(type + 1, 0);
    quietTypes_[type] |= quiet;
}

// Blanks the entry instead of erasing it, so the indices held by other components, the lists and a
// running walk stay right. The identity check makes a second call harmless and keeps holes_ from
// counting twice.
void Engine::ForgetComponent(Component* c) {
    if (c->registryIndex_ < components_.size() && components_[c->registryIndex_].component == c) {
        components_[c->registryIndex_] = {nullptr, 0, 0};
        componentsDirty_ = true;
        ++holes_;
    }
}

void Engine::CompactComponents() {
    if (!componentsDirty_) return;
    componentsDirty_ = false;
    // The pass lists are short: they drop the forgotten entries now; the registry closes its holes
    // once they are many, and the lists then follow the entries to their new places, in order.
    for (auto& list : passLists_)
        if (list.valid)
            std::erase_if(list.indices,
                          [&](std::uint32_t i) { return i >= components_.size() || !components_[i].component; });
    // Closes the holes only when they make up at least half of the registry: of 10 entries, 4
    // holes wait and 5 are compacted. This spreads the cost of moving entries over many removals.
    if (holes_ * 2 < components_.size()) return;
    holes_ = 0;
    constexpr std::uint32_t kGone = UINT32_MAX;
    std::vector<std::uint32_t> moved(components_.size(), kGone);
    size_t out = 0;
    for (size_t i = 0; i < components_.size(); ++i) {
        if (!components_[i].component) continue;
        moved[i] = static_cast<std::uint32_t>(out);
        // The component must learn its new index, or the identity checks elsewhere would no longer
        // find its entry.
        components_[i].component->registryIndex_ = out;
        // out never gets ahead of i, so no entry is overwritten before it has been read.
        components_[out++] = components_[i];
    }
    components_.resize(out);
    for (auto& list : passLists_) {
        if (!list.valid) continue;
        size_t kept = 0;
        // New places rise with old ones, so the list stays sorted, as the binary search in
        // SetUpdating requires.
        for (const std::uint32_t i : list.indices)
            if (i < moved.size() && moved[i] != kGone) list.indices[kept++] = moved[i];
        list.indices.resize(kept);
    }
}

// Gives the list for exactly one quiet flag. Zero or a combination gives -1, and ForEachLive then
// scans the whole registry.
int Engine::PassSlot(std::uint8_t skipQuiet) {
    switch (skipQuiet) {
        case Component::kQuietUpdate: return 0;
        case Component::kQuietLateUpdate: return 1;
        case Component::kQuietFixedUpdate: return 2;
        case Component::kBegun: return 3;
        default: return -1;
    }
}

// Created, enabled, on an active node and not going: the components the frame passes call.
bool Engine::Live(const Component& c) {
    const Node* node = c.node_;
    return c.created_ && c.enabled_ && !c.destroyRequested_ && node && node->activeInHierarchy_ &&
           !node->destroying_;
}

// Calls f on each live component in registry order, skipping those quiet for the given pass.
// Passes with a slot walk a cached index list; others scan the registry. Since f may add, remove
// or disable components, both paths work with indices and test each entry just before its call. f
// must not free the component it is given, because that component is read again afterwards.
template <class F>
void Engine::ForEachLive(F&& f, std::uint8_t skipQuiet) {
    if (const int slot = PassSlot(skipQuiet); slot >= 0) {
        PassList& list = passLists_[slot];
        // Built on first use after an invalidation; from then on the other methods edit the list
        // in place.
        if (!list.valid) {
            list.indices.clear();
            for (size_t i = 0; i < components_.size(); ++i)
                if (components_[i].component &&
                    !((components_[i].quiet | QuietOfType(components_[i].type)) & skipQuiet) &&
                    (slot != 0 || components_[i].component->updating_))
                    list.indices.push_back(static_cast<std::uint32_t>(i));
            list.valid = true;
        }
        // Entries registered during the pass are appended past the end and wait for the next one.
        const PassWalk outer = walk_;
        walk_ = {slot, 0, list.indices.size(), components_.size()};
        bool quietChanged = false;
        // The second bound matters when the list shrinks during the walk and end was not lowered
        // with it.
        while (walk_.next < walk_.end && walk_.next < list.indices.size()) {
            const size_t i = list.indices[walk_.next++];
            if (i >= components_.size() || (components_[i].quiet & skipQuiet)) continue;
            Component* c = components_[i].component;
            if (!c || !Live(*c)) continue;
            f(c);
            // f can raise quiet flags on the component. They are copied to the registry entry, so
            // later walks skip it without reading the component, and recorded for its type.
            if (c->registryIndex_ < components_.size() && components_[c->registryIndex_].component == c &&
                components_[c->registryIndex_].quiet != c->quietPasses_) {
                components_[c->registryIndex_].quiet = c->quietPasses_;
                NoteQuietType(c->typeKey_, c->quietPasses_);
                quietChanged = true;
            }
        }
        walk_ = outer;
        // Quiet flags are only ever set, so the other lists still hold every entry they need. The
        // other components of a type found quiet leave with it.
        if (quietChanged)
            std::erase_if(list.indices, [&](std::uint32_t i) {
                return i >= components_.size() ||
                       ((components_[i].quiet | QuietOfType(components_[i].type)) & skipQuiet);
            });
        return;
    }
    // The count is taken up front, so components added by f wait for the next call.
    size_t count = components_.size();
    for (size_t i = 0; i < count && i < components_.size(); ++i) {
        if (components_[i].quiet & skipQuiet) continue;
        Component* c = components_[i].component;
        if (!c || !Live(*c)) continue;
        f(c);
        // The hook may have added or dropped components; the entry is found again by its index.
        if (skipQuiet && c->registryIndex_ < components_.size() && components_[c->registryIndex_].component == c)
            components_[c->registryIndex_].quiet = c->quietPasses_;
    }
}

void Engine::AddRoot(std::unique_ptr<Node> node) { roots_.push_back(std::move(node)); }

// Hands ownership to the caller, or returns null when the node is not a root.
std::unique_ptr<Node> Engine::TakeRoot(Node* node) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& p) { return p.get() == node; });
    if (it == roots_.end()) return nullptr;
    auto owned = std::move(*it);
    roots_.erase(it);
    return owned;
}

// Roots being destroyed are passed over, so a new root can be found while an old one of the same
// name awaits its end.
Node* Engine::FindRoot(const std::string& name) const {
    for (auto& r : roots_)
        if (r->Name() == name && !r->IsDestroying()) return r.get();
    return nullptr;
}

Node* Engine::FindNode(const std::string& path) const {
    // For "A/B/C" the root is "A" and the rest, "B/C", is searched below it. Without a slash the
    // whole path names the root.
    size_t slash = path.find('/');
    Node* root = FindRoot(path.substr(0, slash));
    if (!root || slash == std::string::npos) return root;
    return root->Find(path.substr(slash + 1));
}

// Nothing is freed here. The token kept beside the pointer tells DestroyPending whether the object
// still exists, so queuing it twice does no harm.
void Engine::QueueDestroy(Object* object) { pendingDestroy_.emplace_back(object->Token(), object); }

int Engine::AddHook(FramePhase phase, std::function<void()> hook) {
    int id = nextHookId_++;
    hooks_.push_back({id, phase, std::move(hook)});
    return id;
}

void Engine::RemoveHook(int id) {
    // An unknown id changes nothing. A hook removed during a run of its phase may still be called
    // in that run, which works on copies.
    std::erase_if(hooks_, [&](const Hook& h) { return h.id == id; });
}

void Engine::RunHooks(FramePhase phase) {
    // A copy of this phase's hooks: a hook may add or remove hooks. The copies go in lists kept for
    // the next runs (one per depth, as a hook may step the engine), emptied after each run.
    static std::vector<std::vector<std::function<void()>>> lists;
    static size_t depth = 0;
    if (lists.size() <= depth) lists.resize(depth + 1);
    std::vector<std::function<void()>> hooks = std::move(lists[depth]);
    hooks.clear();
    for (const auto& h : hooks_)
        if (h.phase == phase) hooks.push_back(h.fn);
    static const std::string kWhat = "frame hook";
    // Raised during the calls so that a nested run takes a different list.
    ++depth;
    for (const auto& fn : hooks) Guarded(fn, kWhat);
    --depth;
    hooks.clear();
    // Looked up again by index, since a nested run may have grown lists and moved its elements.
    lists[depth] = std::move(hooks);
}

void Engine::RegisterScene(const std::string& name, std::function<void()> builder) {
    // Registering a name again replaces its builder.
    sceneBuilders_[name] = std::move(builder);
}

bool Engine::HasScene(const std::string& name) const { return sceneBuilders_.count(name) != 0; }

// Queues the old roots for destruction and builds the new scene at once. False means the name is
// unknown, in which case the current scene stays untouched.
bool Engine::LoadScene(const std::string& name) {
    auto it = sceneBuilders_.find(name);
    if (it == sceneBuilders_.end()) {
        Log::Error("Scene '" + name + "' is not registered");
        return false;
    }
    // Every root not marked persistent goes with the old scene.
    std::vector<Node*> leaving;
    for (auto& r : roots_)
        if (!r->persistent_) leaving.push_back(r.get());
    for (Node* n : leaving) Node::Destroy(n);
    activeScene_ = name;
    // A copy, so that a builder which registers its own name again does not destroy the function
    // being run.
    auto builder = it->second;
    Guarded(builder, "scene " + name);
    return true;
}

// Only queues the request; the load happens at the start of a later Step, and the caller watches
// the returned object for the outcome.
std::shared_ptr<SceneLoad> Engine::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<SceneLoad>();
    op->name = name;
    pendingLoads_.push_back(op);
    return op;
}

void Engine::RunPendingSceneLoads() {
    // The list is taken first, so loads requested by a builder wait for the next Step.
    auto loads = std::move(pendingLoads_);
    pendingLoads_.clear();
    for (auto& op : loads) {
        op->failed = !LoadScene(op->name);
        op->progress = 1;
        op->isDone = true;
    }
}

// Spends the scaled frame time in steps of fixed length and carries the rest over: with steps of
// 0.02, a total of 0.05 gives two steps and leaves 0.01.
void Engine::FixedSteps() {
    fixedAccumulator_ += deltaTime_;
    int steps = 0;
    // The small tolerance keeps a sum that rounding left just under a full step from being delayed
    // by a frame.
    while (fixedAccumulator_ + 1e-9 >= fixedDeltaTime_ && steps < kMaxFixedStepsPerFrame) {
        fixedAccumulator_ -= fixedDeltaTime_;
        ++steps;
        inFixedStep_ = true;
        ForEachLive([](Component* c) { GuardedLazy([&] { c->OnFixedUpdate(); }, [&] { return c->DebugName(); }); },
                    Component::kQuietFixedUpdate);
        RunHooks(FramePhase::FixedStep);
        inFixedStep_ = false;
    }
    // Drops the backlog at the limit; otherwise a slow frame would burden the following ones with
    // ever more steps.
    if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = 0;
}

void Engine::UpdatePass() {
    // Begins the components that became live; with nothing registered, enabled or activated since the
    // last time, the ones still waiting are those that were not live then either.
    if (begunAtEvent_ != Component::liveEvents_) {
        // Noted before the pass, so anything that becomes live during OnBegin triggers another
        // pass next frame.
        begunAtEvent_ = Component::liveEvents_;
        ForEachLive(
            [](Component* c) {
                // This flag takes the component off the begin list once the pass ends.
                c->quietPasses_ |= Component::kBegun;
                if (c->begun_) return;
                // Set before the call, so OnBegin is never tried a second time.
                c->begun_ = true;
                GuardedLazy([&] { c->OnBegin(); }, [&] { return c->DebugName(); });
            },
            Component::kBegun);
    }
    ForEachLive(
        [](Component* c) {
            // A component enabled during this pass has not begun yet; its first update waits until
            // OnBegin has run.
            if (c->begun_) GuardedLazy([&] { c->OnUpdate(); }, [&] { return c->DebugName(); });
        },
        Component::kQuietUpdate);
}

void Engine::LateUpdatePass() {
    ForEachLive(
        [](Component* c) {
            if (c->begun_) GuardedLazy([&] { c->OnLateUpdate(); }, [&] { return c->DebugName(); });
        },
        Component::kQuietLateUpdate);
}

// Runs the farewell hooks at most once but frees nothing; the callers do that. OnDisable comes
// before OnDestroy, and OnDestroy is called only if the component was created.
void Engine::DestroyComponent(Component* c) {
    if (c->destroyHooksRun_) return;
    c->destroyHooksRun_ = true;
    if (c->liveEnabled_) {
        c->liveEnabled_ = false;
        GuardedLazy([&] { c->OnDisable(); }, [&] { return c->DebugName(); });
    }
    c->StopAllRoutines();
    if (c->created_) GuardedLazy([&] { c->OnDestroy(); }, [&] { return c->DebugName(); });
}

// Collects the subtree breadth first, so a parent's hooks run before its children's. The inner
// loop uses an index because a hook may add components to the node.
void Engine::RunDestroyHooks(Node* node) {
    std::vector<Node*> order{node};
    for (size_t i = 0; i < order.size(); ++i)
        for (auto& child : order[i]->children_) order.push_back(child.get());
    for (Node* n : order)
        for (size_t i = 0; i < n->components_.size(); ++i) {
            Component* c = n->components_[i].get();
            c->destroyRequested_ = true;
            DestroyComponent(c);
        }
}

void Engine::DestroyNode(Node* node) {
    // Hooks of the whole subtree run before anything is freed.
    RunDestroyHooks(node);
    // Detach hands over ownership, and the reset then frees the node with whatever is still below
    // it.
    std::unique_ptr<Node> owned = node->Detach();
    owned.reset();
}

void Engine::DestroyAll() {
    // The same steps as a deferred destroy, so whatever the hooks keep track of empties with the
    // engine; every root's hooks run before any root is freed.
    for (int round = 0; round < kMaxTeardownRounds; ++round) {
        DestroyPending();
        if (roots_.empty()) return;
        std::vector<Node*> roots;
        roots.reserve(roots_.size());
        for (auto& r : roots_) roots.push_back(r.get());
        // All roots are marked before the first hook runs, so FindRoot no longer returns any of
        // them to a hook.
        for (Node* r : roots) r->MarkDestroying();
        for (Node* r : roots) RunDestroyHooks(r);
        // A root a hook moved under another node goes with that node.
        for (Node* r : roots) TakeRoot(r).reset();
    }
    DestroyPending();
    if (roots_.empty()) return;
    Log::Warning("Engine teardown: " + std::to_string(roots_.size()) + " nodes made during teardown were freed without hooks");
    // Moved to a local first, so roots_ is already empty while the nodes are being freed.
    auto rest = std::move(roots_);
    rest.clear();
}

void Engine::DestroyPending() {
    // Hooks may destroy more; go on until nothing is left.
    while (!pendingDestroy_.empty()) {
        // Takes the queue as a batch, so objects queued by hooks go to the next round instead of
        // changing the vector being walked.
        auto batch = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (auto& [token, object] : batch) {
            // An earlier entry may have freed this one, as when a parent and its child were both
            // queued. The check must come before dynamic_cast, which reads the object.
            if (!token->alive) continue;
            if (auto* node = dynamic_cast<Node*>(object)) {
                DestroyNode(node);
            } else if (auto* c = dynamic_cast<Component*>(object)) {
                DestroyComponent(c);
                // The hooks just run may have led to the component being freed.
                if (!token->alive) continue;
                Node* owner = c->node_;
                auto& list = owner->components_;
                auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
                if (it != list.end()) {
                    ForgetComponent(c);
                    // Kept alive until its slot is gone from the node's list, so its destructor
                    // runs with the list already in order.
                    auto doomed = std::move(*it);
                    list.erase(it);
                }
            }
        }
    }
    // Runs after the whole queue, so one compaction covers everything forgotten in it.
    CompactComponents();
}

// Advances one frame. A negative dt counts as 0, and only deltaTime_ and time_ follow the time
// scale. Fixed steps come before the updates, routines resume between update and late update, and
// objects destroyed during the frame stay allocated until after the FrameEnd hooks.
void Engine::Step(double dt) {
    if (dt < 0) dt = 0;
    ++frame_;
    unscaledDeltaTime_ = dt;
    deltaTime_ = dt * timeScale_;
    time_ += deltaTime_;
    realTime_ += dt;
    // A pending back key press shows for one frame; one arriving during the frame waits for the
    // next.
    backKeyDown_ = backKeyPending_;
    backKeyPending_ = false;

    RunPendingSceneLoads();
    Guarded([&] { http_->Poll(); }, "http");
    RunHooks(FramePhase::FrameStart);
    FixedSteps();
    UpdatePass();
    routines_.ResumeReady(frame_, time_, realTime_);
    RunHooks(FramePhase::Animate);
    LateUpdatePass();
    RunHooks(FramePhase::Render);
    routines_.ResumeEndOfFrame(frame_);
    RunHooks(FramePhase::FrameEnd);
    DestroyPending();
    SaveAllPrefs(true);
}

void Engine::RunFrames(int frames, double dt) {
    // A quit request ends the loop before the next frame; the current one is completed.
    for (int i = 0; i < frames && !quitRequested_; ++i) Step(dt);
}

void Engine::RunRealTime(double maxSeconds) {
    using clock = std::chrono::steady_clock;
    auto start = clock::now();
    auto last = start;
    while (!quitRequested_) {
        auto frameStart = clock::now();
        // Measured from one frame start to the next, so it includes the sleep; the first frame
        // gets almost 0.
        double dt = std::chrono::duration<double>(frameStart - last).count();
        last = frameStart;
        Step(dt);
        // A limit of 0 or less means running until Quit.
        if (maxSeconds > 0 && std::chrono::duration<double>(clock::now() - start).count() >= maxSeconds) break;
        if (targetFrameRate_ > 0) {
            auto frameEnd = frameStart + std::chrono::duration_cast<clock::duration>(
                                             std::chrono::duration<double>(1.0 / targetFrameRate_));
            // The target counts from the start of the frame, so the time spent in Step is part of
            // it and a late frame does not sleep.
            std::this_thread::sleep_until(frameEnd);
        }
    }
}

void Engine::SetApplicationPaused(bool paused) {
    // Names no pass to skip, so components that have not begun yet are told as well.
    ForEachLive([&](Component* c) { Guarded([&] { c->OnApplicationPause(paused); }, c->DebugName()); });
}

void Engine::SetApplicationFocused(bool focused) {
    ForEachLive([&](Component* c) { Guarded([&] { c->OnApplicationFocus(focused); }, c->DebugName()); });
}

// Only the first call has an effect. The flag is set before the hooks, so a hook that calls Quit
// again returns at once, and the save afterwards includes what the hooks wrote.
void Engine::Quit() {
    if (quitRequested_) return;
    quitRequested_ = true;
    ForEachLive([](Component* c) { Guarded([&] { c->OnApplicationQuit(); }, c->DebugName()); });
    SaveAllPrefs();
}

}  // namespace engine
