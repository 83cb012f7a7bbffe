#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/WallClock.h"

namespace testsupport {

// A fresh temporary folder, removed with the object.
class TempDir final {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Boots an engine on the stepped clock with in-memory preferences, a temporary persistent folder,
// the built-in resources of the build and a log capture.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::EngineOptions Options() const;
    void StartEngine(engine::EngineOptions options);
    // Frames of 1/60 s unless dt is given.
    void StepFrames(int frames, double dt = 1.0 / 60.0) { engine_->RunFrames(frames, dt); }
    engine::Engine& GetEngine() { return *engine_; }
    // Runs the routine on a host node of its own.
    engine::RoutineHandle StartOnHost(engine::Routine routine);
    // Steps frames, with a short sleep between them for answers from servers, until done; false when
    // maxFrames passed first.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 3000);

    std::unique_ptr<TempDir> temp_;
    std::unique_ptr<engine::LogCapture> log_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testsupport
