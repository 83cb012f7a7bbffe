#pragma once

#include <map>
#include <initializer_list>
#include <string>
#include <vector>

#include "support/EngineFixture.h"

namespace testsupport {

// A bundle list with one base group whose bundles are all base bundles released with their scene.
std::string BaseBundleList(std::initializer_list<const char*> paths);
std::string BaseBundleList(const std::vector<std::string>& paths);

// An engine whose shipped folder holds bundles packed from a small content tree written by the test;
// Boot() runs the bundle manager's start-up and initialises the resource cache.
class BundleTest : public EngineTest {
protected:
    // Writes content/<relative> under the temporary folder.
    void WriteContent(const std::string& relative, const std::string& bytes);
    // Writes content/bundles.json from a JSON text.
    void WriteBundleList(const std::string& json);
    // Packs the content into the shipped folder; fails the test when the packer refuses.
    void Pack();
    // Pack, then StartBundles().
    void Boot();
    // Starts the bundle manager on the engine's shipped folder, waits for it and initialises the
    // resource cache.
    void StartBundles();
    std::string ContentDir() const { return temp_->Path() + "/content"; }
    // A 1x1 PNG file.
    static std::string TinyPng();
};

}  // namespace testsupport
