#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/HttpClient.h"

namespace Framework::Asset {

class DownloadManager;

enum class DownloadResult {
    Unknown = -1,
    Success = 0,
    Failed = 1,
    TimeOut = 2,
    ServerUnreachable = 3,
    Md5Error = 4
};

// One download of the queue.
class DownloadInfo final {
public:
    // The name is expected normalised ("/" only); an unsafe name leaves both paths empty.
    DownloadInfo(std::string fileName, std::string fileMd5, std::function<void(DownloadInfo&)> onComplete);

    std::string fileName;  // relative to the persistent bundle folder
    std::string fileMd5;
    std::string url;  // set by the caller after queueing
    std::string savePath;
    std::string tempPath;  // partial file, kept across runs
    float timeout = 20;    // not read: the requests use fixed time-outs
    int64_t downloadSize = 0;
    int64_t downloadedSize = 0;
    std::function<void(DownloadInfo&)> onComplete;
    int retry = 3;
    float currProgress = 0;
    bool isFinished = false;
    DownloadResult result = DownloadResult::Unknown;
};

// Fetches the rest of a download with a byte-range request, streaming it into the partial file.
class BreakPointDownloader final : public std::enable_shared_from_this<BreakPointDownloader> {
public:
    static constexpr size_t kFragmentSize = 10240;
    static constexpr double kConnectTimeoutSec = 5;
    static constexpr double kTimeoutSec = 20;

    // The manager owns the downloader (through its task) and outlives it.
    BreakPointDownloader(std::shared_ptr<DownloadInfo> info, DownloadManager* manager);
    ~BreakPointDownloader();
    BreakPointDownloader(const BreakPointDownloader&) = delete;
    BreakPointDownloader& operator=(const BreakPointDownloader&) = delete;

    void StartDownload();
    // Aborts the range request; with retry the download goes to the manager's retry step. Only the first
    // call after a start acts, so one failure never reaches the retry step twice.
    void CancelDownload(bool retry);
    // Appends the fragments received since the last call to the partial file; with finished, checks the
    // whole file and ends the download.
    void ReadHttpStream(bool finished);

    std::shared_ptr<DownloadInfo> m_DownloadInfo;
    engine::RequestId m_HttpRequest = 0;

private:
    void OnResponse(const engine::HttpResult& result);
    void CheckFinishedFile();
    void AbortRequest();
    bool Current(uint64_t attempt) const;

    DownloadManager* m_Manager;
    std::string pending_;   // fragments not yet in the partial file
    uint64_t attempt_ = 0;  // tells reports of an earlier request apart
    bool cancelled_ = true;
};

}  // namespace Framework::Asset
