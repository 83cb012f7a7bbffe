#pragma once

#include <memory>
#include <string>
#include <vector>

#include "assets/AssetBundleGroupInfo.h"
#include "assets/ProgressInfo.h"
#include "core/DebugUtil.h"
#include "engine/Component.h"
#include "engine/Routine.h"

namespace Framework::Asset {

// Loads the missing bundles of one manifest group into the persistent bundle folder, one pass at a
// time. Lives on its own node under the bundle manager's node.
class AssetBundleGroupLoadHelperItem final : public engine::Component {
public:
    enum class LoadingStatus : int { None = 0, Loading = 1, Pause = 2, Fail = 3 };

    // Fired with the group name once a pass has stored its last file.
    static inline const std::string AssetBundleGroupLoadSucess = "AssetBundleGroupLoadSucess";
    // A failed fetch waits this long before the same file is tried again.
    static inline double retrySeconds = 3;

    std::string groupName;
    AssetBundleGroupInfo assetBundleGroupInfo;
    std::shared_ptr<ProgressInfo> progressInfo;
    std::string assetUrl;
    bool quietDownLoad = false;
    LoadingStatus loadingStatus = LoadingStatus::None;

    static AssetBundleGroupLoadHelperItem* Create(engine::Node* parent, const std::string& groupName,
                                                  const AssetBundleGroupInfo& group);
    void Init(const std::string& name, const AssetBundleGroupInfo& group);

    // The record of the pass it starts or finds running; null when the group is complete.
    std::shared_ptr<ProgressInfo> Load(const std::string& url, bool quiet);
    bool IsLoaded();
    void SetIsLoaded(bool value) { _isLoaded = value; }
    // The running pass stops at its next check.
    void Pause() { loadingStatus = LoadingStatus::Pause; }
    void Resume();

    template <class... Args>
    static void Log(const std::string& text, const Args&... args) {
        DebugUtil::Log("AssetBundleGroupLoadHelperItem: " + text, args...);
    }

private:
    std::vector<std::string> MissingBundles() const;
    engine::Routine Pass(std::vector<std::string> names);

    bool _isLoaded = false;
};

}  // namespace Framework::Asset
