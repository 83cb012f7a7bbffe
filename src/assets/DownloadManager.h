#pragma once

#include <functional>
#include <map>
#include <memory>
#include <queue>
#include <string>
#include <utility>
#include <vector>

#include "assets/BreakPointDownloader.h"
#include "assets/ProgressInfo.h"
#include "core/DebugUtil.h"
#include "core/Singletons.h"
#include "engine/HttpClient.h"
#include "engine/Routine.h"

namespace Framework::Asset {

// A running download of the queue.
class DownloadingTask final {
public:
    explicit DownloadingTask(std::shared_ptr<Framework::Asset::DownloadInfo> info)
        : DownloadInfo(std::move(info)) {}

    std::shared_ptr<Framework::Asset::DownloadInfo> DownloadInfo;
    std::shared_ptr<BreakPointDownloader> Downloader;  // once the size is known
    engine::RequestId HeadRequest = 0;                 // the size request while it runs
};

// Fetches files into the device's folders: whole-file fetches, batch copies and a resumable queue.
class DownloadManager final : public D_Singleton<DownloadManager> {
public:
    // A whole-file fetch fails when no byte arrives for this long.
    static inline double fetchStallSeconds = 20;

    // What a whole-file fetch has received so far, and its result once done.
    struct FetchState {
        bool done = false;
        int64_t received = 0;
        int64_t total = -1;
        engine::HttpResult result;

        float Progress() const;
    };
    // A GET of the url into memory with the stall time-out above; the state follows it.
    static engine::RequestId SendFetch(const std::string& url, const std::shared_ptr<FetchState>& state);

    ~DownloadManager() override;

    // Reads filePath (a URL, file:// or a plain path) and writes it to desFolderName/fileName.
    engine::Routine DownLoadFile(std::string fileName, std::string filePath, std::string desFolderName,
                                 std::shared_ptr<ProgressInfo> progressInfo, std::function<void()> onComlete);
    // Empties desFolderName, then fetches every file from sourceFolderName at once; onComlete runs once
    // when all have ended, however they ended.
    static void DownloadBatchFiles(std::string sourceFolderName, std::string desFolderName,
                                   std::vector<std::string> fileNames, std::function<void()> onComlete);
    // Queues a file for the persistent bundle folder; the caller sets the url.
    std::shared_ptr<DownloadInfo> DownloadInSeconds(std::string fileName, std::string md5,
                                                    std::function<void(DownloadInfo&)> onComplete);
    // Ends every download without calling a completion.
    void AbortAllDownloadTask();

    // Queue steps; they take their argument by value, as it may be dropped from the running map meanwhile.
    void RetryDownload(std::shared_ptr<DownloadInfo> info);
    void FinishDownloadTask(std::shared_ptr<DownloadInfo> info);
    void StartTask(std::shared_ptr<DownloadInfo> info);
    void HttpDownload(std::shared_ptr<DownloadingTask> task);

    template <class... Args>
    static void Log(const std::string& text, const Args&... args) {
        DebugUtil::Log("DownLoadManager: " + text, args...);
    }

    int maxDownloads = 4;
    std::queue<std::shared_ptr<DownloadInfo>> pendingDownloads;
    std::map<std::string, std::shared_ptr<DownloadingTask>> m_DownloadingTasks;
    int downloadThreads = 0;

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void OnSizeAnswer(const std::shared_ptr<DownloadingTask>& task, const engine::HttpResult& result);
    // Drops the task when it is the one running under its name; true when it was.
    bool RemoveTask(const DownloadInfo& info);
};

}  // namespace Framework::Asset
