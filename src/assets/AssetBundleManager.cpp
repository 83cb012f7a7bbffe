#include "assets/AssetBundleManager.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "assets/AssetBundleConfig.h"
#include "assets/DownloadManager.h"
#include "assets/FilePathTools.h"
#include "assets/FileUtil.h"
#include "core/CommonUtil.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/HttpClient.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/TextFormat.h"

namespace Framework::Asset {
namespace {

// A read that stops receiving for this long fails instead of holding start-up.
constexpr double kReadStallSeconds = 20;

struct PendingRead {
    bool done = false;
    engine::HttpResult result;
};

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string Join(const std::vector<std::string>& names) {
    std::string out;
    for (auto& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

// The manifest read into data, or null with an error line; which names the copy for the log.
std::shared_ptr<AssetBundleVersionInfo> ReadManifest(const DataContainer& data, const std::string& which,
                                                     const std::string& url, const std::string& consequence) {
    std::string why;
    std::optional<AssetBundleVersionInfo> parsed;
    if (!data.strData)
        why = "it could not be read";
    else if (data.strData->empty())
        why = "it is empty";
    else if (!(parsed = AssetBundleVersionInfo::Parse(*data.strData, &why)))
        why = "it is malformed: " + why;
    if (!parsed) {
        engine::Log::Error("AssetBundleManager: the " + which + " manifest " + url + " is unusable, " + why + "; " +
                           consequence);
        return nullptr;
    }
    return std::make_shared<AssetBundleVersionInfo>(std::move(*parsed));
}

std::shared_ptr<AssetBundleVersionInfo> EmptyManifest() {
    auto empty = std::make_shared<AssetBundleVersionInfo>();
    empty->Version = "0.0.0";
    return empty;
}

}  // namespace

engine::Routine AssetBundleManager::LoadVersionFile(std::string fileUrl, std::shared_ptr<DataContainer> dataContainer,
                                                    std::function<void()> onComplete) {
    auto pending = std::make_shared<PendingRead>();
    engine::HttpRequest request = engine::HttpRequest::Get(fileUrl);
    request.stallTimeoutSec = kReadStallSeconds;
    engine::HttpCallbacks callbacks;
    callbacks.onComplete = [pending](const engine::HttpResult& r) {
        pending->result = r;
        pending->done = true;
    };
    engine::HttpRequestScope guard(engine::Engine::Current().Http().Send(std::move(request), std::move(callbacks)));
    while (!pending->done) co_yield nullptr;

    const engine::HttpResult& result = pending->result;
    if (!result.Ok()) {
        std::string error = result.error.empty() ? "HTTP status " + std::to_string(result.status) : result.error;
        engine::Log::Error(engine::Format("load version file {0} fail,error:{1}", fileUrl, error));
        co_return;
    }
    if (dataContainer) dataContainer->strData = result.body;
    if (onComplete) onComplete();
}

engine::Routine AssetBundleManager::Init() {
    Log("persistentDataPath_Platform:{0}", FilePathTools::persistentDataPath_Platform());
    Log("persistentDataPath_Platform_ForWWWLoad:{0}", FilePathTools::persistentDataPath_Platform_ForWWWLoad());
    Log("streamingAssetsPath_Platform:{0}", FilePathTools::streamingAssetsPath_Platform());
    Log("streamingAssetsPath_Platform_ForWWWLoad:{0}", FilePathTools::streamingAssetsPath_Platform_ForWWWLoad());
    AssetBundleConfig::Inst()->UseAssetBundle = true;

    _oldPersistentVersionInfo.reset();
    const std::string persistentFile = FilePathTools::persistentDataPath_Platform() + "/" + versionFileName;
    if (engine::Files::FileExists(persistentFile)) {
        const std::string url = FilePathTools::persistentDataPath_Platform_ForWWWLoad() + "/" + versionFileName;
        auto data = std::make_shared<DataContainer>();
        co_yield LoadVersionFile(url, data);
        _oldPersistentVersionInfo = ReadManifest(*data, "persistent", url, "it counts as absent");
    }

    const std::string shippedUrl = FilePathTools::streamingAssetsPath_Platform_ForWWWLoad() + "/" + versionFileName;
    auto shippedData = std::make_shared<DataContainer>();
    co_yield LoadVersionFile(shippedUrl, shippedData);
    _streamingVersionInfo = ReadManifest(*shippedData, "shipped", shippedUrl,
                                         _oldPersistentVersionInfo ? "going on with the persistent manifest"
                                                                   : "going on with an empty manifest");

    if (!_streamingVersionInfo) {
        // Nothing to copy from: start with what there is.
        _versionInfo = _oldPersistentVersionInfo ? _oldPersistentVersionInfo : EmptyManifest();
        _finishMovingStreaming = true;
        co_return;
    }
    if (_oldPersistentVersionInfo &&
        CommonUtil::CompareVersion(_streamingVersionInfo->Version, _oldPersistentVersionInfo->Version) <= 0) {
        _versionInfo = _oldPersistentVersionInfo;
        co_return;
    }

    _versionInfo = _streamingVersionInfo;
    co_yield MoveStreamingToPersistent();
    while (!_finishMovingStreaming) co_yield nullptr;
}

engine::Routine AssetBundleManager::MoveStreamingToPersistent() {
    _finishMovingStreaming = false;
    std::shared_ptr<AssetBundleVersionInfo> shipped = _streamingVersionInfo;
    if (!shipped) {
        engine::Log::Error("AssetBundleManager: no shipped manifest, no bundle copied");
        _finishMovingStreaming = true;
        co_return;
    }
    engine::Ref<AssetBundleManager> self(this);
    std::function<void()> onCopied = [self, shipped] {
        if (AssetBundleManager* manager = self.Get()) manager->FinishCopy(*shipped);
    };
    // "Version.txt" stays out of the batch: it is written once the bundles are known to be intact.
    DownloadManager::DownloadBatchFiles(FilePathTools::streamingAssetsPath_Platform_ForWWWLoad(),
                                        FilePathTools::persistentDataPath_Platform(), shipped->GetAllBundles(),
                                        std::move(onCopied));
    while (!_finishMovingStreaming) co_yield nullptr;
}

void AssetBundleManager::FinishCopy(const AssetBundleVersionInfo& shipped) {
    Log("Finish Copy Bundle with DownloadManager");
    std::vector<std::string> failed;
    for (auto& [groupName, group] : shipped.assetBundleGroups)
        for (auto& [key, record] : group.AssetBundles)
            if (!FileUtil::IsFileExistsInPersistetntDataPath(key, record.HashString)) failed.push_back(key);

    if (!failed.empty()) {
        engine::Log::Error("AssetBundleManager: shipped bundles missing or damaged after the copy: " + Join(failed) +
                           "; " + versionFileName + " not written, the next start copies again");
    } else {
        const std::string from = FilePathTools::streamingAssetsPath_Platform() + "/" + versionFileName;
        const std::string to = FilePathTools::persistentDataPath_Platform() + "/" + versionFileName;
        auto bytes = engine::Files::ReadBytes(from);
        if (!bytes || !engine::Files::WriteBytesAtomic(to, *bytes))
            engine::Log::Error("AssetBundleManager: could not copy " + from + " to " + to +
                               ", the next start copies again");
    }
    _finishMovingStreaming = true;
}

AssetBundleInfo AssetBundleManager::GuessBundleByAssetName(const std::string& assetName) const {
    if (!_versionInfo) return AssetBundleInfo::Empty;
    return _versionInfo->GuessBundleByAssetName(Lower(FilePathTools::NormalizePath(assetName)));
}

AssetBundleInfo AssetBundleManager::GetAssetBundleInfo(const std::string& bundleName) const {
    if (!_versionInfo) return AssetBundleInfo::Empty;
    for (auto& [groupName, group] : _versionInfo->assetBundleGroups)
        if (const AssetBundleInfo* record = group.Find(bundleName)) return *record;
    return AssetBundleInfo::Empty;
}

std::string AssetBundleManager::GetVersion() const { return _versionInfo ? _versionInfo->Version : "EmptyVersionInfo"; }

std::vector<std::string> AssetBundleManager::GetNotBaseGroupNames() const {
    return _versionInfo ? _versionInfo->GetNotBaseGroupNames() : std::vector<std::string>{};
}

std::string AssetBundleManager::assetUrl() {
    if (_assetUrl.empty() && engine::Prefs::HasKey(assetUrlKey)) _assetUrl = engine::Prefs::GetString(assetUrlKey);
    return _assetUrl;
}

void AssetBundleManager::setAssetUrl(const std::string& value) {
    if (value.empty() || value == _assetUrl) return;
    _assetUrl = value;
    engine::Prefs::SetString(assetUrlKey, value);
}

}  // namespace Framework::Asset
