#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>

#include "core/Singletons.h"
#include "engine/HttpClient.h"
#include "engine/Routine.h"
#include "net/Body.h"
#include "net/Header.h"
#include "net/HttpPacket.h"

// The transport of every game-server request: a first-in first-out queue of at most 20 waiting
// packets, one JSON POST in flight at a time, no retry. Callbacks run on the main thread in a later
// frame, except the offline error, which runs inside SendMessage.
class HttpRequestTool final : public D_Singleton<HttpRequestTool> {
public:
    enum class HttpResponseCode { Ok = 0, UnKnown = -1, VerifyFail = -5, SessinExpired = -12 };

    static constexpr size_t MaxCacheMessageListCount = 20;
    // Whole-request time-out; tests shorten it.
    static inline double TimeoutSeconds = 8;
    // When set, requests are answered by it instead of the network, with the reply text it returns
    // for the packet (replaying recorded replies). Delivery still happens in a later frame.
    static inline std::function<std::string(const HttpPacket&)> replySource;

    // No header: the signed header, with "time" taken now.
    static void SendMessage(std::shared_ptr<Body> body, HttpPacket::Handler handler,
                            HttpPacket::Handler errorHandler = {}, std::shared_ptr<Header> header = {},
                            bool needSession = true);
    static void SendMessage(std::shared_ptr<HttpPacket> packet);

    // Drops the packet (error log, no callback) when the queue is full.
    void CacheMessage(std::shared_ptr<HttpPacket> packet);
    // Starts the head of the queue unless a request is in flight.
    void PostRequest();
    // Entries with an empty name or value are skipped.
    static void SetHeader(engine::HttpRequest& request, const Header& header);

    size_t WaitingCount() const { return _cacheMessageList.size(); }
    bool IsRequesting() const { return _isRequesting; }

private:
    engine::Routine Post(std::shared_ptr<HttpPacket> packet);
    void Deliver(const std::shared_ptr<HttpPacket>& packet, const engine::HttpResult& result);
    void Done(const std::shared_ptr<HttpPacket>& packet);

    std::deque<std::shared_ptr<HttpPacket>> _cacheMessageList;
    bool _isRequesting = false;
};
