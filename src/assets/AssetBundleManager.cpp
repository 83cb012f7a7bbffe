/*
 * Chooses the manifest to run with, gets the shipped bundles into the persistent folder, and opens
 * bundles from there, repairing damaged ones. Init comes first: it reads the persistent and the
 * shipped manifest and sets _versionInfo, which the lookups consult. If the shipped one is newer,
 * MoveStreamingToPersistent starts a batch copy, and FinishCopy checks it and releases the waiting
 * routines through _finishMovingStreaming. A failed copy sets _runFromShipped, which makes
 * OpenBundle try the shipped file first. A bundle that will not open goes to Repair and, if
 * needed, to FetchAgain in the background, with _refetching and _givenUp keeping the same name
 * from being handled twice.
 */
#include "assets/AssetBundleManager.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "assets/AssetBundleConfig.h"
#include "assets/AssetHooks.h"
#include "assets/AssetUtils.h"
#include "assets/DownloadManager.h"
#include "assets/FilePathTools.h"
#include "assets/FileUtil.h"
#include "assets/Res.h"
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

// Shared by the waiting coroutine and the request callback. Both hold it through a shared_ptr, so
// it stays alive for whichever of them finishes last.
struct PendingRead {
    bool done = false;
    engine::HttpResult result;
};

// The parameter is unsigned char because std::tolower is undefined for negative values other than
// EOF, which a plain char above 127 can turn into.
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
    // Filled by the first test that fails. The null test has to come first, since the later ones
    // dereference strData.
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

// Stands in when neither copy can be used, so that lookups work on a real object and GetVersion
// gives "0.0.0".
std::shared_ptr<AssetBundleVersionInfo> EmptyManifest() {
    auto empty = std::make_shared<AssetBundleVersionInfo>();
    empty->Version = "0.0.0";
    return empty;
}

}  // namespace

// The arguments are taken by value because the coroutine is suspended while the request runs and
// may outlast the caller's own strings.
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
    // The guard lives in the coroutine frame, so the request is tied to this routine and is
    // dropped if the routine is destroyed early.
    engine::HttpRequestScope guard(engine::Engine::Current().Http().Send(std::move(request), std::move(callbacks)));
    while (!pending->done) co_yield nullptr;

    const engine::HttpResult& result = pending->result;
    // On failure the container is left untouched and onComplete is not called. The caller can
    // therefore tell a failed read (null) from a file that was read but is empty.
    if (!result.Ok()) {
        std::string error = result.error.empty() ? "HTTP status " + std::to_string(result.status) : result.error;
        engine::Log::Error(engine::Format("load version file {0} fail,error:{1}", fileUrl, error));
        co_return;
    }
    // The text is stored before onComplete runs, so the callback can already read it.
    if (dataContainer) dataContainer->strData = result.body;
    if (onComplete) onComplete();
}

engine::Routine AssetBundleManager::Init() {
    Log("persistentDataPath_Platform:{0}", FilePathTools::persistentDataPath_Platform());
    Log("persistentDataPath_Platform_ForWWWLoad:{0}", FilePathTools::persistentDataPath_Platform_ForWWWLoad());
    Log("streamingAssetsPath_Platform:{0}", FilePathTools::streamingAssetsPath_Platform());
    Log("streamingAssetsPath_Platform_ForWWWLoad:{0}", FilePathTools::streamingAssetsPath_Platform_ForWWWLoad());
    AssetBundleConfig::Inst()->UseAssetBundle = true;

    _runFromShipped = false;
    _oldPersistentVersionInfo.reset();
    const std::string persistentFile = FilePathTools::persistentDataPath_Platform() + "/" + versionFileName;
    // On a first start this file does not exist; testing for it first avoids an error line for a
    // normal situation.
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
    // An equal version keeps the persistent manifest: shipped 1.2.0 against persistent 1.2.0
    // compares as 0 and copies nothing, while shipped 1.3.0 goes on to the copy below. Without a
    // usable persistent manifest the copy is made whatever the version.
    if (_oldPersistentVersionInfo &&
        CommonUtil::CompareVersion(_streamingVersionInfo->Version, _oldPersistentVersionInfo->Version) <= 0) {
        _versionInfo = _oldPersistentVersionInfo;
        co_return;
    }

    // Set before the copy starts, so lookups and GetVersion already answer from the shipped
    // manifest while files are still being moved.
    _versionInfo = _streamingVersionInfo;
    co_yield MoveStreamingToPersistent();
    while (!_finishMovingStreaming) co_yield nullptr;
}

engine::Routine AssetBundleManager::MoveStreamingToPersistent() {
    // Lowered before the batch starts; FinishCopy raises it again, and the loop at the end of this
    // routine waits for that.
    _finishMovingStreaming = false;
    std::shared_ptr<AssetBundleVersionInfo> shipped = _streamingVersionInfo;
    if (!shipped) {
        engine::Log::Error("AssetBundleManager: no shipped manifest, no bundle copied");
        _finishMovingStreaming = true;
        co_return;
    }
    // The callback may run after this object is gone, so it holds a Ref and tests it instead of
    // capturing this. Capturing shipped as well keeps the manifest alive until the check has been
    // done.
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

// Judges the copy by the files on disk and not by what the batch reported. "Version.txt" acts as
// the mark of a complete copy: were it written earlier, an interrupted copy would compare as equal
// at the next start and the missing bundles would not be copied.
void AssetBundleManager::FinishCopy(const AssetBundleVersionInfo& shipped) {
    Log("Finish Copy Bundle with DownloadManager");
    std::vector<std::string> failed;
    for (auto& [groupName, group] : shipped.assetBundleGroups)
        for (auto& [key, record] : group.AssetBundles)
            if (!FileUtil::IsFileExistsInPersistetntDataPath(key, record.HashString)) failed.push_back(key);

    if (!failed.empty()) {
        // A full or read-only disk: the shipped files are complete where they ship, so the game runs from there.
        _runFromShipped = true;
        engine::Log::Error("AssetBundleManager: shipped bundles missing or damaged after the copy: " + Join(failed) +
                           "; " + versionFileName + " not written, the next start copies again; running from the "
                           "shipped bundles in " + FilePathTools::streamingAssetsPath_Platform());
        StartRoutine(TellCopyFailed());
    } else {
        const std::string from = FilePathTools::streamingAssetsPath_Platform() + "/" + versionFileName;
        const std::string to = FilePathTools::persistentDataPath_Platform() + "/" + versionFileName;
        // The bundles have passed their check by now, so failing to write the version file is
        // logged but does not switch to the shipped folder.
        auto bytes = engine::Files::ReadBytes(from);
        if (!bytes || !engine::Files::WriteBytesAtomic(to, *bytes))
            engine::Log::Error("AssetBundleManager: could not copy " + from + " to " + to +
                               ", the next start copies again");
    }
    // Raised on success and on failure alike; otherwise start-up would wait forever after a failed
    // copy.
    _finishMovingStreaming = true;
}

// Tries 60 times, half a second apart, so it gives up after about 30 seconds. A true result from
// showTip is taken to mean that the tip was shown.
engine::Routine AssetBundleManager::TellCopyFailed() {
    // Panels come from bundles: wait for the resource cache, then for a panel framework that shows the tip.
    for (int tries = 0; tries < 60; ++tries) {
        if (Res::Inited() && AssetHooks::showTip && AssetHooks::showTip(copyFailedTip, "ok", {})) co_return;
        co_yield engine::WaitSeconds{0.5};
    }
    engine::Log::Warning("AssetBundleManager: the tip about the failed copy could not be shown");
}

// Compares the digests of two manifests, ignoring case, and does not hash the file. After an
// update the record may name newer content under the same bundle name; the digests then differ and
// the shipped file is not offered.
std::optional<std::string> AssetBundleManager::ShippedFile(const AssetBundleInfo& info) const {
    if (!_streamingVersionInfo) return std::nullopt;
    const AssetBundleInfo* shipped = nullptr;
    // The first group that lists the name decides; shipped stays null when none does.
    for (auto& [groupName, group] : _streamingVersionInfo->assetBundleGroups)
        if ((shipped = group.Find(info.AssetBundleName))) break;
    if (!shipped || Lower(shipped->HashString) != Lower(info.HashString)) return std::nullopt;
    auto path = engine::Files::ResolveInside(FilePathTools::streamingAssetsPath_Platform(), info.AssetBundleName);
    if (!path || !engine::Files::FileExists(*path)) return std::nullopt;
    return path;
}

std::unique_ptr<engine::Bundle> AssetBundleManager::OpenBundle(const AssetBundleInfo& info) {
    const std::string& name = info.AssetBundleName;
    // If the shipped file is not the same one or will not open, control falls through to the
    // persistent folder.
    if (_runFromShipped)
        if (auto shipped = ShippedFile(info))
            if (auto bundle = engine::Bundle::Open(*shipped)) return bundle;
    auto path = engine::Files::ResolveInside(FilePathTools::persistentDataPath_Platform(), name);
    if (!path) {
        engine::Log::Error("AssetBundleManager: bundle name refused (not a plain relative path): " + name);
        return nullptr;
    }
    // The digest is not computed on this normal path; hashing is left to Repair, which runs only
    // when the file fails to open.
    if (auto bundle = AssetUtils::LoadLocalAssetBundle(*path)) return bundle;
    return Repair(info, *path);
}

// Goes from the cheapest remedy to the dearest: copy from the shipped folder, open the shipped
// file in place, then download. A null result means that the bundle is not available now; it may
// be later if a fetch was started.
std::unique_ptr<engine::Bundle> AssetBundleManager::Repair(const AssetBundleInfo& info, const std::string& path) {
    const std::string& name = info.AssetBundleName;
    // Without this test, each further open of the same bundle would log again and could start a
    // second download to the same path.
    if (_refetching.count(name) || _givenUp.count(name)) return nullptr;
    if (FileUtil::IsFileExistsInPersistetntDataPath(name, info.HashString)) {
        // The file is the one the manifest names: fetching it again would give the same bytes.
        _givenUp.insert(name);
        engine::Log::Error("AssetBundleManager: bundle " + name + " matches its manifest digest but cannot be opened");
        return nullptr;
    }
    // Worked out before the copy below, which would change whether the file exists.
    std::string problem = engine::Files::FileExists(path) ? "is damaged (its digest differs from the manifest)"
                                                          : "is missing";
    if (auto shipped = ShippedFile(info)) {
        auto bytes = engine::Files::ReadBytes(*shipped);
        if (bytes && engine::Files::WriteBytesAtomic(path, *bytes))
            if (auto bundle = engine::Bundle::Open(path)) {
                engine::Log::Warning("AssetBundleManager: bundle " + name + " " + problem +
                                     "; copied again from the shipped bundles");
                return bundle;
            }
        engine::Log::Warning("AssetBundleManager: bundle " + name + " " + problem +
                             " and cannot be copied again; opened where it ships");
        // Reached when the bytes could not be read or written, or when the new copy did not open.
        // The name is given up only if the shipped file fails to open too.
        auto bundle = engine::Bundle::Open(*shipped);
        if (!bundle) _givenUp.insert(name);
        return bundle;
    }
    const std::string url = assetUrl();
    if (url.empty()) {
        _givenUp.insert(name);
        engine::Log::Error("AssetBundleManager: bundle " + name + " " + problem + "; no asset URL to fetch it again from");
        return nullptr;
    }
    engine::Log::Warning("AssetBundleManager: bundle " + name + " " + problem + "; fetching it again from " + url);
    // Removes the damaged file first, so that it is not found again if the download does not
    // finish.
    engine::Files::DeleteFile(path);
    // Marked before the routine starts, so that the erase in FetchAgain cannot come ahead of the
    // insert.
    _refetching.insert(name);
    StartRoutine(FetchAgain(info, url));
    return nullptr;
}

// Takes its own copy of the record, since the caller's reference may end while the download runs;
// name refers to that copy.
engine::Routine AssetBundleManager::FetchAgain(AssetBundleInfo info, std::string assetUrl) {
    const std::string& name = info.AssetBundleName;
    const std::string folder = FilePathTools::persistentDataPath_Platform();
    for (int attempt = 1; attempt <= kMaxRefetchTries; ++attempt) {
        auto progress = std::make_shared<ProgressInfo>();
        co_yield DownloadManager::Inst()->DownLoadFile(name, assetUrl + "/" + name, folder, progress, nullptr);
        // A completed download is not enough: the stored file must also match the digest. Once the
        // name is erased from _refetching, the next OpenBundle finds the new file in the usual
        // way.
        if (progress->curIndexDone() && FileUtil::IsFileExistsInPersistetntDataPath(name, info.HashString)) {
            _refetching.erase(name);
            engine::Log::Info("AssetBundleManager: bundle " + name + " fetched again from " + assetUrl);
            co_return;
        }
        if (auto path = engine::Files::ResolveInside(folder, name)) engine::Files::DeleteFile(*path);
        // There is no wait after the last try, so 3 tries include 2 waits of 3 seconds.
        if (attempt < kMaxRefetchTries) co_yield engine::WaitSeconds{3};
    }
    // The name moves from one set to the other, so Repair goes on returning null for it without
    // starting another round.
    _refetching.erase(name);
    _givenUp.insert(name);
    engine::Log::Error("AssetBundleManager: bundle " + name + " could not be fetched again intact from " + assetUrl +
                       " after " + std::to_string(kMaxRefetchTries) + " tries; it stays missing in this run");
}

// Brings the name to one form first, so that differences in case do not affect the match.
AssetBundleInfo AssetBundleManager::GuessBundleByAssetName(const std::string& assetName) const {
    if (!_versionInfo) return AssetBundleInfo::Empty;
    return _versionInfo->GuessBundleByAssetName(Lower(FilePathTools::NormalizePath(assetName)));
}

// Unlike the lookup by asset name, this one does not change the case of the name. The caller gets
// a copy, which stays valid when the manifest is replaced.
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

// The preference is read on first need and then kept in memory; the result is empty when neither
// place has a value.
std::string AssetBundleManager::assetUrl() {
    if (_assetUrl.empty() && engine::Prefs::HasKey(assetUrlKey)) _assetUrl = engine::Prefs::GetString(assetUrlKey);
    return _assetUrl;
}

// The comparison is with the value in memory, so a URL equal to the stored preference is written
// once more if it was not read before. An empty value cannot clear the stored one.
void AssetBundleManager::setAssetUrl(const std::string& value) {
    if (value.empty() || value == _assetUrl) return;
    _assetUrl = value;
    engine::Prefs::SetString(assetUrlKey, value);
}

}  // namespace Framework::Asset
