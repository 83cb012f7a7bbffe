/*
 * Builds a small set of bundles in the test's temporary folder and starts the bundle manager on
 * it. A test first writes its content files and bundles.json, then calls Boot(), which packs them
 * into the streaming folder and steps frames until the manager's start-up routine ends. Content
 * written after packing needs another Pack() to reach the shipped folder.
 */
#include "support/BundleFixture.h"

#include <chrono>
#include <thread>

#include "assets/AssetBundleManager.h"
#include "assets/Res.h"
#include "engine/ContentPacker.h"
#include "engine/Crypto.h"
#include "engine/Files.h"
#include "engine/Node.h"

namespace testsupport {

std::string BaseBundleList(std::initializer_list<const char*> paths) {
    return BaseBundleList(std::vector<std::string>(paths.begin(), paths.end()));
}

// Paths go into the JSON text unescaped, so they must not hold quotes or backslashes. An empty
// list gives a valid document with an empty Bundles array.
std::string BaseBundleList(const std::vector<std::string>& paths) {
    std::string bundles;
    for (const std::string& path : paths) {
        // The separator goes before each entry but the first, as JSON allows no trailing comma.
        if (!bundles.empty()) bundles += ",\n";
        bundles += std::string(R"(      { "Path": ")") + path + R"(", "releaseMode": 1, "BaseBundle": true })";
    }
    return R"({
  "Version": "1.0.0",
  "Groups": [
    { "GroupName": "base", "BaseGroup": true, "Bundles": [
)" + bundles + R"(
    ] }
  ],
  "preloadConditions": []
})";
}

namespace {
class BootHost final : public engine::Component {};
}  // namespace

void BundleTest::WriteContent(const std::string& relative, const std::string& bytes) {
    ASSERT_TRUE(engine::Files::WriteBytesAtomic(ContentDir() + "/" + relative, bytes));
}

void BundleTest::WriteBundleList(const std::string& json) { WriteContent("bundles.json", json); }

void BundleTest::Pack() {
    auto result = engine::ContentPacker::Pack(ContentDir(), temp_->Path() + "/streaming/android");
    ASSERT_TRUE(result.ok) << result.error;
}

void BundleTest::Boot() {
    Pack();
    StartBundles();
}

void BundleTest::StartBundles() {
    auto* host = engine::Node::Create("boot")->AddComponent<BootHost>();
    auto handle = host->StartRoutine(Framework::Asset::AssetBundleManager::Inst()->Init());
    // The sleep gives real time to work done outside the frame loop; the limit of 2000 frames
    // means at least two seconds before giving up.
    for (int i = 0; i < 2000 && !handle.Done(); ++i) {
        StepFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(handle.Done()) << "bundle manager start-up did not end";
    // The host runs the start-up routine, so it may go only once the handle is done.
    engine::Node::Destroy(host->GetNode());
    Framework::Asset::Res::Init();
}

std::string BundleTest::TinyPng() {
    return *engine::Crypto::Base64Decode(
        "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==");
}

}  // namespace testsupport
