#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/RoutineScheduler.h"

namespace engine {

class Node;
class Component;
class PrefsStore;
class HttpClient;

enum class FramePhase {
    FrameStart,  // after time and input: transports deliver their completions here
    FixedStep,   // each fixed step, after the components' OnFixedUpdate
    Animate,     // after routines: tweens and animation stand-ins advance here
    Render,      // after OnLateUpdate
    FrameEnd,    // after end-of-frame routines, before deferred destroys
};

struct EngineOptions {
    std::string persistentPath;  // writable data; created when missing
    std::string streamingPath;   // read-only data shipped with the game
    std::string resourcesPath;   // built-in resources (settings objects)
    std::string projectDataPath; // the development tree's content folder (tools and dev mode only)
    bool memoryPrefs = false;    // in-memory preferences (tests)
    uint32_t seed = 1;
    std::string version = "1.0.0";
    double fixedDeltaTime = 0.02;
    int screenWidth = 720;
    int screenHeight = 1280;
    bool developmentMode = false;
};

// Progress of an asynchronous scene load; done after at least one frame.
struct SceneLoad {
    std::string name;
    bool isDone = false;
    bool failed = false;
    float progress = 0;
};

// The platform layer's heart: scene tree, frame loop, time, routines and application state.
// One engine exists at a time; the static facades (Time, Input, Screen, App, Prefs, Random) read it.
class Engine final {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();
    // Runs when an engine is torn down, so process-wide state of the game starts fresh with the next.
    static void AddResetHook(std::function<void()> hook);

    // One frame of dt seconds of real time.
    void Step(double dt);
    void RunFrames(int frames, double dt = 1.0 / 60.0);
    // Steps on the real clock at the target frame rate until Quit (or maxSeconds of real time).
    void RunRealTime(double maxSeconds = 0);

    uint64_t FrameCount() const { return frame_; }
    double Time() const { return time_; }
    double RealTime() const { return realTime_; }
    double DeltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    double UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    double TimeScale() const { return timeScale_; }
    void SetTimeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }
    double FixedDeltaTime() const { return fixedDeltaTime_; }
    void SetFixedDeltaTime(double dt) { fixedDeltaTime_ = dt > 0 ? dt : fixedDeltaTime_; }
    bool InFixedStep() const { return inFixedStep_; }
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    // Scenes are built by registered builders.
    void RegisterScene(const std::string& name, std::function<void()> builder);
    bool HasScene(const std::string& name) const;
    bool LoadScene(const std::string& name);
    std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name);
    const std::string& ActiveSceneName() const { return activeScene_; }

    const std::vector<std::unique_ptr<Node>>& Roots() const { return roots_; }
    Node* FindRoot(const std::string& name) const;
    // Finds a node by "root/child/..." path among the roots.
    Node* FindNode(const std::string& path) const;

    RoutineScheduler& Routines() { return routines_; }
    PrefsStore& Prefs() { return *prefs_; }
    // A preferences store of its own beside the main one ("<name>.json" in the persistent folder, in
    // memory when the main one is), opened on first use and saved with it. Keeps bulky data such as
    // queued events out of the profile's file.
    PrefsStore& Prefs(const std::string& name);
    // The transport of the game's HTTP requests, polled at the start of every frame.
    HttpClient& Http() { return *http_; }
    std::mt19937& Rng() { return rng_; }
    const EngineOptions& Options() const { return options_; }

    // Input injected by a front end or a test; read during the next frame.
    void InjectBackKey() { backKeyPending_ = true; }
    bool BackKeyDown() const { return backKeyDown_; }

    int ScreenWidth() const { return screenWidth_; }
    int ScreenHeight() const { return screenHeight_; }
    void SetScreenSize(int w, int h) {
        screenWidth_ = w;
        screenHeight_ = h;
    }

    void SetApplicationPaused(bool paused);
    void SetApplicationFocused(bool focused);
    // Calls OnApplicationQuit on every component and stops RunRealTime.
    void Quit();
    bool QuitRequested() const { return quitRequested_; }
    void OpenUrl(const std::string& url) { openedUrls_.push_back(url); }
    const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }

    int AddHook(FramePhase phase, std::function<void()> hook);
    void RemoveHook(int id);

    // Called by nodes and components.
    void AddRoot(std::unique_ptr<Node> node);
    std::unique_ptr<Node> TakeRoot(Node* node);
    void RegisterComponent(Component* c);
    void QueueDestroy(Object* object);
    void ForgetComponent(Component* c);
    void SetUpdating(Component* c, bool updating);

private:
    // Saves the main and every named store (only those with changes when onlyDirty).
    void SaveAllPrefs(bool onlyDirty = false);
    void RunHooks(FramePhase phase);
    void RunPendingSceneLoads();
    void FixedSteps();
    void UpdatePass();
    void LateUpdatePass();
    void DestroyPending();
    void DestroyNode(Node* node);
    // OnDisable and OnDestroy of every component of the subtree, nothing freed.
    void RunDestroyHooks(Node* node);
    // Teardown: every node goes through the deferred destroy's steps.
    void DestroyAll();
    void DestroyComponent(Component* c);
    void CompactComponents();
    template <class F>
    void ForEachLive(F&& f, std::uint8_t skipQuiet = 0);
    static bool Live(const Component& c);

    EngineOptions options_;
    std::vector<std::unique_ptr<Node>> roots_;
    struct Registered {
        Component* component;
        std::uint8_t quiet;  // the passes the component has no hook for (a copy, read without touching it)
        std::uint32_t type;  // its type key
    };
    std::vector<Registered> components_;
    bool componentsDirty_ = false;
    size_t holes_ = 0;  // forgotten entries the registry still holds
    // Per frame pass (update, late update, fixed update, begin): the registry entries that may still
    // need it, in registry order. Most components have none of the hooks; the passes skip them this way.
    struct PassList {
        std::vector<std::uint32_t> indices;
        bool valid = false;
    };
    PassList passLists_[4];
    // The pass list being walked: entries leaving or coming back during the walk move it.
    struct PassWalk {
        int slot = -1;
        size_t next = 0;        // position of the next entry to call
        size_t end = 0;         // past the entries this walk calls
        size_t registered = 0;  // the registry's size when the walk began
    };
    PassWalk walk_;
    static int PassSlot(std::uint8_t skipQuiet);
    // Per type key, the frame hooks the type has been seen to lack: a hook is a property of the
    // class, so a new component of that type starts out of those passes, and so do the ones that are
    // still waiting on inactive nodes.
    std::vector<std::uint8_t> quietTypes_;
    std::uint64_t begunAtEvent_ = UINT64_MAX;  // the live-event count the last begin pass started at
    std::uint8_t QuietOfType(std::uint32_t type) const { return type < quietTypes_.size() ? quietTypes_[type] : 0; }
    void NoteQuietType(std::uint32_t type, std::uint8_t quiet);
    void InvalidatePassLists() {
        for (auto& list : passLists_) list.valid = false;
    }
    std::vector<std::pair<std::shared_ptr<LifeToken>, Object*>> pendingDestroy_;
    RoutineScheduler routines_;
    std::unique_ptr<PrefsStore> prefs_;
    std::map<std::string, std::unique_ptr<PrefsStore>> namedPrefs_;
    std::unique_ptr<HttpClient> http_;
    std::mt19937 rng_;

    std::map<std::string, std::function<void()>> sceneBuilders_;
    std::string activeScene_;
    std::vector<std::shared_ptr<SceneLoad>> pendingLoads_;

    struct Hook {
        int id;
        FramePhase phase;
        std::function<void()> fn;
    };
    std::vector<Hook> hooks_;
    int nextHookId_ = 1;

    uint64_t frame_ = 0;
    double time_ = 0, realTime_ = 0, deltaTime_ = 0, unscaledDeltaTime_ = 0;
    double timeScale_ = 1, fixedDeltaTime_ = 0.02, fixedAccumulator_ = 0;
    bool inFixedStep_ = false;
    int targetFrameRate_ = 60;
    bool backKeyPending_ = false, backKeyDown_ = false;
    int screenWidth_ = 720, screenHeight_ = 1280;
    bool quitRequested_ = false;
    std::vector<std::string> openedUrls_;
};

}  // namespace engine
