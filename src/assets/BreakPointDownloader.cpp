/*
 * Downloads one file into a partial file and moves it to its final place once its MD5 matches.
 * Fragments collect in memory, progress reports flush them to disk, and the end of the request
 * triggers the last flush and the check. Every outcome leaves through the manager: success through
 * FinishDownloadTask, failure through CancelDownload and RetryDownload, with the result set on the
 * shared record beforehand. The attempt number and the cancelled flag decide together whether a
 * callback still counts, so they must change with each start or end of an attempt.
 */
#include "assets/BreakPointDownloader.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "assets/AssetUtils.h"
#include "assets/DownloadManager.h"
#include "assets/FilePathTools.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/TextFormat.h"

namespace Framework::Asset {
namespace {

// Lets digests be compared regardless of letter case and surrounding white space: " AB12\n"
// becomes "ab12". The casts matter because the character functions are undefined for negative
// values.
std::string TrimLower(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

}  // namespace

DownloadInfo::DownloadInfo(std::string name, std::string md5, std::function<void(DownloadInfo&)> done)
    : fileName(std::move(name)), fileMd5(std::move(md5)), onComplete(std::move(done)) {
    // Names come from manifests: only a plain relative path gets a place on disk.
    if (auto path = engine::Files::ResolveInside(FilePathTools::persistentDataPath_Platform(), fileName)) {
        savePath = *path;
        tempPath = *path + ".temp";
    }
}

BreakPointDownloader::BreakPointDownloader(std::shared_ptr<DownloadInfo> info, DownloadManager* manager)
    : m_DownloadInfo(std::move(info)), m_Manager(manager) {}

BreakPointDownloader::~BreakPointDownloader() {
    AbortRequest();
}

// Can be called repeatedly, as the id is zeroed and 0 means no request. The engine is checked
// first because the destructor also comes here, possibly when no engine is current.
void BreakPointDownloader::AbortRequest() {
    if (m_HttpRequest != 0 && engine::Engine::HasCurrent())
        engine::Engine::Current().Http().Abort(m_HttpRequest);
    m_HttpRequest = 0;
}

// Both tests are needed: the flag stops reports after a cancel, and the number stops those of an
// old request once a new start has cleared the flag.
bool BreakPointDownloader::Current(uint64_t attempt) const {
    return !cancelled_ && attempt == attempt_;
}

// The old request is aborted and the attempt number raised before the flag is cleared, so a late
// report from the old request cannot pass as current. Unflushed fragments of the earlier attempt
// are dropped; the new range starts from downloadedSize, which does not count them.
void BreakPointDownloader::StartDownload() {
    DownloadInfo& info = *m_DownloadInfo;
    AbortRequest();
    ++attempt_;
    cancelled_ = false;
    pending_.clear();
    if (info.downloadSize == 0) {
        // No range of an empty file can be satisfied; the partial file is checked as it is.
        ReadHttpStream(true);
        return;
    }

    engine::HttpRequest request = engine::HttpRequest::Get(info.url);
    // The range starts at the first missing byte: offsets count from zero, so with 4096 bytes held
    // the next one is at offset 4096.
    request.headers = {{"Range", engine::Format("bytes={0}-{1}", info.downloadedSize, info.downloadSize)},
                       {"Connection", "keep-alive"},
                       {"Cache-Control", "no-cache"},
                       {"Pragma", "no-cache"}};
    request.fragmentSize = kFragmentSize;
    request.connectTimeoutSec = kConnectTimeoutSec;
    request.timeoutSec = kTimeoutSec;  // the streaming included; the client keeps no cookies

    // Reports of an aborted or earlier request are dropped, whatever the client does.
    std::weak_ptr<BreakPointDownloader> weak = weak_from_this();
    uint64_t attempt = attempt_;
    engine::HttpCallbacks callbacks;
    // Fragments are only buffered here; writing them in the progress callback gives one file
    // append per batch instead of one per fragment.
    callbacks.onFragment = [weak, attempt](std::string_view fragment) {
        if (auto self = weak.lock(); self && self->Current(attempt)) self->pending_.append(fragment);
    };
    // The client reports progress after each batch of fragments.
    callbacks.onProgress = [weak, attempt](int64_t, int64_t) {
        if (auto self = weak.lock(); self && self->Current(attempt) && !self->pending_.empty())
            self->ReadHttpStream(false);
    };
    callbacks.onComplete = [weak, attempt](const engine::HttpResult& result) {
        if (auto self = weak.lock(); self && self->Current(attempt)) self->OnResponse(result);
    };
    m_HttpRequest = engine::Engine::Current().Http().Send(std::move(request), std::move(callbacks));
}

// The request has ended, so its id is cleared first and a later AbortRequest leaves it alone.
void BreakPointDownloader::OnResponse(const engine::HttpResult& result) {
    m_HttpRequest = 0;
    DownloadInfo& info = *m_DownloadInfo;
    if (result.isNetworkError) {
        // What arrived before the failure was kept: the retry resumes behind it.
        if (!pending_.empty()) ReadHttpStream(false);
        // The flush above can fail to write and cancel the attempt itself. Going on would replace
        // its Failed result with ServerUnreachable.
        if (cancelled_) return;
        engine::Log::Error(
            engine::Format("Response null. Server unreachable? Try again later. {0}", info.fileName));
        info.result = DownloadResult::ServerUnreachable;
        CancelDownload(true);
        return;
    }
    if (result.status >= 200 && result.status <= 299) {
        ReadHttpStream(true);
        return;
    }
    engine::Log::Error(
        engine::Format("Unexpected response from server: {0}, StatusCode = {1}", info.url, result.status));
    // Status 416 means the server cannot serve the requested range, so the partial file is
    // discarded before the retry.
    if (result.status == 416 && engine::Files::FileExists(info.tempPath))
        engine::Files::DeleteFile(info.tempPath);
    info.result = DownloadResult::Failed;
    CancelDownload(true);
}

void BreakPointDownloader::ReadHttpStream(bool finished) {
    DownloadInfo& info = *m_DownloadInfo;
    if (!pending_.empty()) {
        // The buffer is emptied as it is taken, so the same bytes are not appended again by a
        // later call.
        std::string data = std::exchange(pending_, {});
        if (!engine::Files::AppendBytes(info.tempPath, data)) {
            engine::Log::Error(engine::Format("An error occured while downloading {0} due to {1}.Cancelling!",
                                              info.tempPath, "the partial file could not be written"));
            info.result = DownloadResult::Failed;
            CancelDownload(true);
            return;
        }
        // Counted only after the append succeeded, which keeps bytes that never reached the disk
        // out of the resume offset.
        info.downloadedSize += static_cast<int64_t>(data.size());
    }
    // With 2560 of 10240 bytes this gives 0.25; the test avoids a division by zero for an empty
    // file.
    info.currProgress = info.downloadSize > 0
                            ? static_cast<float>(info.downloadedSize) / static_cast<float>(info.downloadSize)
                            : 0.0f;
    engine::Log::Info(engine::Format("Downloading {0} Status: Range {1}/{2} ({3:0.00})", info.fileName,
                                     info.downloadedSize, info.downloadSize, info.currProgress));
    if (finished) CheckFinishedFile();
}

void BreakPointDownloader::CheckFinishedFile() {
    DownloadInfo& info = *m_DownloadInfo;
    engine::Log::Info(engine::Format("Download finished : {0}", info.savePath));
    info.currProgress = 1;
    // A missing or unreadable partial file yields an empty digest, which fails against any
    // non-empty expected one.
    std::string md5 = TrimLower(AssetUtils::BuildFileMd5(info.tempPath).value_or(""));
    std::string expected = TrimLower(info.fileMd5);
    if (md5 != expected) {
        // Content with the wrong digest cannot be completed by appending, so it must not remain
        // for a later attempt to resume.
        engine::Files::DeleteFile(info.tempPath);
        engine::Log::Error("md5 error, retry download:" + info.tempPath + " =>" + md5 + " ## " + expected);
        info.result = DownloadResult::Md5Error;
        info.currProgress = 0;
        CancelDownload(true);
        return;
    }
    // Move replaces an existing final file.
    if (!engine::Files::Move(info.tempPath, info.savePath)) {
        engine::Log::Error(engine::Format("An error occured while downloading {0} due to {1}.Cancelling!",
                                          info.tempPath, "it could not be moved to " + info.savePath));
        info.result = DownloadResult::Failed;
        CancelDownload(true);
        return;
    }
    info.result = DownloadResult::Success;
    // Set before the manager is told, so a CancelDownload made from there or later does nothing
    // and cannot send a finished download to the retry step.
    cancelled_ = true;  // this attempt is over
    m_Manager->FinishDownloadTask(m_DownloadInfo);
}

// The flag, the request and the buffer are settled before the manager is called, because a retry
// may start this downloader again and set up fresh state. Callers set the result first, since the
// manager receives the record here.
void BreakPointDownloader::CancelDownload(bool retry) {
    if (cancelled_) return;
    cancelled_ = true;
    engine::Log::Info(engine::Format("Cancelling download: {0}", m_DownloadInfo->fileName));
    AbortRequest();
    pending_.clear();
    if (retry) m_Manager->RetryDownload(m_DownloadInfo);
}

}  // namespace Framework::Asset
