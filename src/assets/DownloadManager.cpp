/*
 * Fetches files over HTTP in two ways. DownLoadFile polls a whole-file GET held in memory and
 * stores it in one go, and DownloadBatchFiles starts many of these behind one shared counter. The
 * queue is filled by DownloadInSeconds and drained by OnUpdate, which hands each entry to
 * StartTask; a HEAD request then learns the size before a BreakPointDownloader fetches the body.
 * m_DownloadingTasks and downloadThreads describe the running queue tasks and must change
 * together. A failed size request goes through RetryDownload, which queues the entry again or
 * finishes it.
 */
#include "assets/DownloadManager.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <utility>

#include "assets/AssetUtils.h"
#include "assets/FilePathTools.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/TextFormat.h"

namespace Framework::Asset {
namespace {

engine::HttpClient& Http() {
    return engine::Engine::Current().Http();
}

// Writes the fetched bytes; true when the file is in place.
bool StoreFetched(const std::string& destFile, const std::string& fileName, const std::string& bytes) {
    DownloadManager::Log("DownLoadFile: destFile :{0}", destFile);
    // The file name may hold subfolders, so the folder is taken from the full target path and not
    // from the destination folder alone.
    std::string folder = std::filesystem::path(destFile).parent_path().string();
    if (!engine::Files::DirectoryExists(folder)) {
        engine::Files::CreateDirectory(folder);
        if (engine::Files::DirectoryExists(folder))
            DownloadManager::Log("DownLoadFile : create fold {0} sucess", folder);
        else
            DownloadManager::Log("DownLoadFile : create fold {0} Fail", folder);
    }
    // Written beside the target and renamed over it, so an old file is replaced, never left half-written.
    bool written = engine::Files::WriteBytesAtomic(destFile, bytes);
    if (written)
        DownloadManager::Log("DownLoadFile :write sucess: {0},length:{1}", fileName, bytes.size());
    else
        DownloadManager::Log("DownLoadFile: exception:{0}", "cannot write " + destFile);
    // Success needs both the write's own answer and the file being visible afterwards; the caller
    // reports this value as the progress result.
    bool stored = written && engine::Files::FileExists(destFile);
    if (stored)
        DownloadManager::Log("DownLoadFile: complete copy:{0}", destFile);
    else
        DownloadManager::Log("DownLoadFile: Faile copy:{0}", destFile);
    return stored;
}

}  // namespace

// A finished good fetch counts as 1 even when the total was never known. Before that an unknown
// total (-1) gives 0, 50 of 200 bytes give 0.25, and 300 of 200 are capped at 1.
float DownloadManager::FetchState::Progress() const {
    if (done && result.Ok()) return 1;
    if (total <= 0) return 0;
    return std::min(1.0f, static_cast<float>(received) / static_cast<float>(total));
}

engine::RequestId DownloadManager::SendFetch(const std::string& url, const std::shared_ptr<FetchState>& state) {
    engine::HttpRequest request = engine::HttpRequest::Get(url);
    // A stalled server must not hold the caller for ever.
    request.stallTimeoutSec = fetchStallSeconds;
    engine::HttpCallbacks callbacks;
    // Both callbacks own a share of the state, so it stays valid even if the waiting routine is
    // gone when they run.
    callbacks.onProgress = [state](int64_t received, int64_t total) {
        state->received = received;
        state->total = total;
    };
    callbacks.onComplete = [state](const engine::HttpResult& result) {
        // The result is stored before done is raised, because the poller reads the result as soon
        // as it sees done.
        state->result = result;
        state->done = true;
    };
    return Http().Send(std::move(request), std::move(callbacks));
}


DownloadManager::~DownloadManager() {
    // Size requests call back into the manager; range requests go with their downloaders.
    if (!engine::Engine::HasCurrent()) return;
    // The size callbacks hold a bare pointer to this manager, so requests still running must be
    // aborted before it is gone.
    for (auto& [name, task] : m_DownloadingTasks)
        if (task->HeadRequest != 0) Http().Abort(task->HeadRequest);
}

void DownloadManager::OnDestroy() {
    AbortAllDownloadTask();
    D_Singleton<DownloadManager>::OnDestroy();
}

// The arguments are taken by value because the routine suspends and resumes after the caller's own
// strings may have ended. The completion runs on failure as well; only progressInfo tells whether
// the file was stored.
engine::Routine DownloadManager::DownLoadFile(std::string fileName, std::string filePath,
                                              std::string desFolderName,
                                              std::shared_ptr<ProgressInfo> progressInfo,
                                              std::function<void()> onComlete) {
    DebugUtil::Log("DownloadManager.DownLoadFile(filePath):" + filePath);
    // The name is resolved against the destination folder first, and a name without a result is
    // refused before any request is sent.
    std::optional<std::string> destFile = engine::Files::ResolveInside(desFolderName, fileName);
    if (!destFile) {
        DebugUtil::LogError("DownLoadFile: refused file name :" + fileName);
        if (progressInfo) progressInfo->set_curIndexDone(false);
        co_yield nullptr;  // the completion never runs inside the start call
        if (onComlete) onComlete();
        co_return;
    }

    auto state = std::make_shared<DownloadManager::FetchState>();
    // The guard lives in the routine's frame, tying the request to the routine's lifetime.
    engine::HttpRequestScope guard(SendFetch(filePath, state));
    while (!state->done) {
        if (progressInfo) progressInfo->curProgress = state->Progress();
        co_yield nullptr;
    }
    if (progressInfo) progressInfo->curProgress = state->Progress();

    bool stored = false;
    if (state->result.Ok())
        stored = StoreFetched(*destFile, fileName, state->result.body);
    else
        DebugUtil::LogError("DownLoadFile: copy error:" + state->result.error);
    if (progressInfo) progressInfo->set_curIndexDone(stored);
    if (onComlete) onComlete();
}

void DownloadManager::DownloadBatchFiles(std::string sourceFolderName, std::string desFolderName,
                                         std::vector<std::string> fileNames,
                                         std::function<void()> onComlete) {
    const size_t total = fileNames.size();
    if (engine::Files::DirectoryExists(desFolderName)) AssetUtils::Empty(desFolderName);
    Log("sourceFolderName:{0}", sourceFolderName);
    Log("desFolderName:{0}", desFolderName);
    for (auto& name : fileNames) Log("file Names:{0}", name);
    // With no files the counter would never be called, so the completion has to run here, inside
    // the call itself.
    if (total == 0) {
        if (onComlete) onComlete();
        return;
    }

    // The count is shared by all copies of the lambda. With three files the first two endings
    // raise it to 1 and 2, and the third makes it equal total and runs the completion once.
    auto done = std::make_shared<size_t>(0);
    auto counter = [done, total, onComlete] {
        if (++*done == total && onComlete) onComlete();
    };
    DownloadManager* manager = Inst();
    for (auto& name : fileNames)
        manager->StartRoutine(manager->DownLoadFile(name, engine::Format("{0}/{1}", sourceFolderName, name),
                                                    desFolderName, nullptr, counter));
}

// The normalised name is the key in m_DownloadingTasks, so both slash styles mean the same
// download. Nothing starts before a later OnUpdate, which leaves the caller time to set the url on
// the returned info.
std::shared_ptr<DownloadInfo> DownloadManager::DownloadInSeconds(
    std::string fileName, std::string md5, std::function<void(DownloadInfo&)> onComplete) {
    auto info = std::make_shared<DownloadInfo>(FilePathTools::NormalizePath(std::move(fileName)),
                                               std::move(md5), std::move(onComplete));
    pendingDownloads.push(info);
    return info;
}

void DownloadManager::OnUpdate() {
    // The number of free slots is fixed before the loop: with a limit of 4 and 3 running, one
    // entry is taken. An entry that fails at once and is queued again therefore cannot keep this
    // loop going. A limit lowered below the running count gives a negative number and starts
    // nothing.
    int free = maxDownloads - downloadThreads;
    for (int i = 0; i < free && !pendingDownloads.empty(); ++i) {
        std::shared_ptr<DownloadInfo> info = pendingDownloads.front();
        pendingDownloads.pop();
        StartTask(info);
    }
}

void DownloadManager::StartTask(std::shared_ptr<DownloadInfo> info) {
    if (m_DownloadingTasks.count(info->fileName) != 0) {
        engine::Log::Error(engine::Format("task already in progress :{0}", info->fileName));
        return;
    }
    // A refused entry ends here without a retry. It was neither entered in the map nor counted, so
    // there is no task to remove.
    if (info->savePath.empty()) {
        engine::Log::Error(engine::Format("refused file name :{0}", info->fileName));
        info->result = DownloadResult::Failed;
        info->isFinished = true;
        if (info->onComplete)
            engine::Guarded([&] { info->onComplete(*info); }, "DownloadManager completion " + info->fileName);
        return;
    }
    auto task = std::make_shared<DownloadingTask>(info);
    // The task must be in the map before the request goes out, since OnSizeAnswer drops an answer
    // whose task it cannot find there.
    m_DownloadingTasks[info->fileName] = task;
    ++downloadThreads;
    if (!engine::Files::FileExists(info->tempPath)) engine::Files::WriteBytesAtomic(info->tempPath, "");
    // Bytes left by an earlier try are kept and counted: a partial file of 1000 bytes sets
    // downloadedSize to 1000. Retries pass through here too, so the value is read afresh each
    // time.
    info->downloadedSize = engine::Files::FileSize(info->tempPath).value_or(0);
    HttpDownload(task);
}

void DownloadManager::HttpDownload(std::shared_ptr<DownloadingTask> task) {
    const DownloadInfo& info = *task->DownloadInfo;
    engine::Log::Info(engine::Format("Start Download:{0}", info.fileName));
    engine::HttpRequest request = engine::HttpRequest::Head(info.url);
    // Asks caches on the way not to answer with a stored copy, as an outdated size would mislead
    // the download that follows.
    request.headers = {{"Cache-Control", "no-cache"}, {"Pragma", "no-cache"}};
    request.connectTimeoutSec = BreakPointDownloader::kConnectTimeoutSec;
    request.timeoutSec = BreakPointDownloader::kTimeoutSec;
    engine::HttpCallbacks callbacks;
    // The manager aborts its size requests before it goes.
    callbacks.onComplete = [this, task](const engine::HttpResult& result) { OnSizeAnswer(task, result); };
    task->HeadRequest = Http().Send(std::move(request), std::move(callbacks));
}

void DownloadManager::OnSizeAnswer(const std::shared_ptr<DownloadingTask>& task,
                                   const engine::HttpResult& result) {
    std::shared_ptr<DownloadInfo> info = task->DownloadInfo;
    auto it = m_DownloadingTasks.find(info->fileName);
    // The task pointer is compared as well as the name, because after an abort a newer task may be
    // running under the same name.
    if (it == m_DownloadingTasks.end() || it->second != task) {
        engine::Log::Error(engine::Format("Cancelled Task :{0}", info->fileName));
        return;
    }
    task->HeadRequest = 0;
    if (result.isNetworkError) {
        engine::Log::Error(engine::Format("Download failed due to network for :{0}", info->fileName));
        info->result = DownloadResult::ServerUnreachable;
        RetryDownload(info);
        return;
    }
    // Only 200 is accepted; other success codes such as 204 also count as a failed try.
    if (result.status != 200) {
        engine::Log::Error(engine::Format("Response is not ok! for: {0}", info->url));
        info->result = DownloadResult::Failed;
        RetryDownload(info);
        return;
    }
    try {
        std::optional<int64_t> size = result.ContentLength();
        // This tests whether a size was parsed, not its value, so a length of 0 passes. The throw
        // lands in the catch below, which treats it like a failure to start the download.
        if (!size)
            throw std::runtime_error(result.HasHeader("Content-Length") ? "Content-Length is not a size"
                                                                        : "no Content-Length header");
        info->downloadSize = *size;
        engine::Log::Info(
            engine::Format("Will download {0} bytes for  '{1}'", info->downloadSize, info->fileName));
        engine::Log::Info("start breakpoint download:" + info->tempPath);
        // Held here too: the download may end inside its start.
        auto downloader = std::make_shared<BreakPointDownloader>(info, this);
        // Stored before the start, so that AbortAllDownloadTask can reach a downloader that is
        // already at work.
        task->Downloader = downloader;
        downloader->StartDownload();
    } catch (const std::exception& e) {
        engine::Log::Error(
            engine::Format("An error occured during download '{0}' due to {1}", info->fileName, e.what()));
        info->result = DownloadResult::Failed;
        RetryDownload(info);
    }
}

// With retry at 2, the first two failures queue the file again and the third finishes it, making
// three tries. The completion runs only at that end.
void DownloadManager::RetryDownload(std::shared_ptr<DownloadInfo> info) {
    if (info->retry <= 0) {
        FinishDownloadTask(info);
        return;
    }
    --info->retry;
    pendingDownloads.push(info);
    RemoveTask(*info);
}

void DownloadManager::FinishDownloadTask(std::shared_ptr<DownloadInfo> info) {
    info->isFinished = true;
    // The completion runs while the task still holds its name and slot. A new download of the same
    // file queued from inside it waits for a later OnUpdate.
    if (info->onComplete)
        engine::Guarded([&] { info->onComplete(*info); }, "DownloadManager completion " + info->fileName);
    RemoveTask(*info);
}

bool DownloadManager::RemoveTask(const DownloadInfo& info) {
    auto it = m_DownloadingTasks.find(info.fileName);
    // Comparing the info's address keeps a late call for an old download from removing a newer
    // task of the same name or lowering downloadThreads twice.
    if (it == m_DownloadingTasks.end() || it->second->DownloadInfo.get() != &info) return false;
    std::shared_ptr<DownloadingTask> task = std::move(it->second);
    m_DownloadingTasks.erase(it);
    --downloadThreads;
    return true;
}

void DownloadManager::AbortAllDownloadTask() {
    // Queued downloads end too, so nobody waits on them.
    for (; !pendingDownloads.empty(); pendingDownloads.pop()) pendingDownloads.front()->isFinished = true;
    // The map is emptied before anything is cancelled, so a call back into the manager during the
    // loop finds no task and cannot disturb the iteration.
    auto tasks = std::move(m_DownloadingTasks);
    m_DownloadingTasks.clear();
    for (auto& [name, task] : tasks) {
        if (task->HeadRequest != 0) {
            Http().Abort(task->HeadRequest);
            task->HeadRequest = 0;
        }
        if (task->Downloader) task->Downloader->CancelDownload(false);
        task->DownloadInfo->isFinished = true;
        // With no retries left, a late failure report cannot put the aborted file back in the
        // queue.
        task->DownloadInfo->retry = 0;
    }
    pendingDownloads = {};
    downloadThreads = 0;
}

}  // namespace Framework::Asset
