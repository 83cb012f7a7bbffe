/*
 * Posts request bodies one at a time, in the order they were queued. SendMessage checks a packet,
 * CacheMessage queues it, and PostRequest starts the Post routine for the front one. Post waits
 * for the exchange to finish, Deliver runs the packet's callbacks, and Done frees the slot and
 * starts the next. _isRequesting stays set from PostRequest to Done, so each path through Post
 * must reach Done or the queue stands still.
 */
#include "net/HttpRequestTool.h"

#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "core/DebugUtil.h"
#include "core/EventDispatcher.h"
#include "core/EventKey.h"
#include "engine/Engine.h"
#include "engine/JsonNumber.h"
#include "engine/Log.h"
#include "engine/Reachability.h"
#include "engine/TextFormat.h"

namespace {

engine::HttpClient& Http() {
    return engine::Engine::Current().Http();
}

// Shared between the Post routine and the completion callback, so the callback has a valid place
// to write whichever of them lasts longer.
struct Exchange {
    bool done = false;
    engine::HttpResult result;
};


// The reply's "code" as an integer; a missing or unreadable one counts as 0.
int ReadCode(const nlohmann::ordered_json& reply) {
    return engine::ReadJsonMember<int>(reply, "code", 0, "reply", engine::JsonText::Accept);
}

// Length as the server's protocol counts it: UTF-16 units.
size_t TextLength(const std::string& text) {
    // Continuation bytes are skipped, and a four-byte lead counts twice because UTF-16 needs a
    // surrogate pair for it. "a", "é" and an emoji take 7 bytes and give 1 + 1 + 2 = 4.
    size_t units = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) == 0x80) continue;
        units += (c >= 0xF0) ? 2 : 1;
    }
    return units;
}

// An exception from an error handler ends here in the log; otherwise it would leave Post before
// Done and block the queue.
void CallErrorHandler(const HttpPacket::Handler& onError, const std::string& text) {
    try {
        onError(text);
    } catch (...) {
        engine::Log::Exception(std::current_exception(), "HttpRequestTool");
    }
}

}  // namespace

void HttpRequestTool::SendMessage(std::shared_ptr<Body> body, HttpPacket::Handler handler,
                                  HttpPacket::Handler errorHandler, std::shared_ptr<Header> header,
                                  bool needSession) {
    // A header made here carries the time of the call, even if the packet then waits in the queue.
    if (!header) header = Header::GetHeader();
    SendMessage(std::make_shared<HttpPacket>(std::move(body), std::move(handler), std::move(errorHandler),
                                             std::move(header), needSession));
}

void HttpRequestTool::SendMessage(std::shared_ptr<HttpPacket> packet) {
    if (!packet || !packet->body()) {
        DebugUtil::LogError("HttpRequestTool: a request without a body is ignored");
        return;
    }
    // Without a network the packet is not queued, and its error handler runs at once, inside the
    // caller's own call.
    if (!engine::Reachability::IsReachable()) {
        if (auto onError = packet->errorHandler) CallErrorHandler(onError, "Internet Not Reachable");
        DebugUtil::LogError("Internet Not Reachable");
        return;
    }
    auto* tool = Inst();
    tool->CacheMessage(std::move(packet));
    tool->PostRequest();
}

void HttpRequestTool::CacheMessage(std::shared_ptr<HttpPacket> packet) {
    // At the limit the new packet is dropped; those already waiting keep their places.
    if (_cacheMessageList.size() >= MaxCacheMessageListCount) {
        DebugUtil::LogError("need send list cache is full,_cacheMessageList.Count:" +
                            std::to_string(_cacheMessageList.size()));
        return;
    }
    DebugUtil::Log("[HttpTool] CacheMessage : requestName:{0}", packet->body()->method);
    _cacheMessageList.push_back(std::move(packet));
}

void HttpRequestTool::PostRequest() {
    if (_isRequesting || _cacheMessageList.empty()) return;
    auto packet = std::move(_cacheMessageList.front());
    _cacheMessageList.pop_front();
    // Set before the routine starts, so a request made meanwhile only joins the queue.
    _isRequesting = true;
    StartRoutine(Post(std::move(packet)));
}

void HttpRequestTool::SetHeader(engine::HttpRequest& request, const Header& header) {
    // Entries with an empty name or value are not sent.
    for (auto& [name, value] : header.headers)
        if (!name.empty() && !value.empty()) request.headers.emplace_back(name, value);
}

// The packet is taken by value so that the routine's frame keeps it alive across the yields.
engine::Routine HttpRequestTool::Post(std::shared_ptr<HttpPacket> packet) {
    auto exchange = std::make_shared<Exchange>();
    std::unique_ptr<engine::HttpRequestScope> guard;
    try {
        const Body& body = *packet->body();
        engine::Log::Info(engine::Format("[HttpTool2] SendMessage : method:{0}", body.method));
        auto header = packet->header() ? packet->header() : Header::GetHeader();
        const std::string url = body.url.value_or("");
        auto json = body.ToJson();
        // The text is made before the log code moves json away.
        std::string text = Body::Dump(json);
        if (DebugUtil::Enabled()) {
            DebugUtil::Log("++++++++++++++++HttpRequestTool, Url:  " + url);
            DebugUtil::Log("HttpRequestTool, Body:  " + Body::LogText(std::move(json)));
            DebugUtil::Log("HttpRequestTool, Header:  " + header->ToJsonText());
        }
        // A reply source answers in place of the network. It is tested before the address, so it
        // works with no gateway configured.
        if (replySource) {
            exchange->result.body = replySource(*packet);
            exchange->result.status = 200;
            exchange->done = true;
        } else if (url.empty()) {
            exchange->result.isNetworkError = true;
            exchange->result.error = "No address for the request: no gateway is configured";
            exchange->done = true;
        } else {
            auto request = engine::HttpRequest::Post(url, std::move(text), "application/json");
            request.timeoutSec = TimeoutSeconds;
            SetHeader(request, *header);
            engine::HttpCallbacks callbacks;
            callbacks.onComplete = [exchange](const engine::HttpResult& result) {
                exchange->result = result;
                exchange->done = true;
            };
            // The guard lives in the routine's frame and so holds the request's scope until the
            // routine ends.
            guard = std::make_unique<engine::HttpRequestScope>(Http().Send(std::move(request), std::move(callbacks)));
        }
    } catch (const std::exception& e) {
        // A failure while preparing the request becomes a network error, so it takes the same way
        // through Deliver and Done as a failed transfer.
        exchange->result.isNetworkError = true;
        exchange->result.error = e.what();
        exchange->done = true;
    }
    // Callbacks never run inside the call that queued the request.
    do {
        co_yield nullptr;
    } while (!exchange->done);
    Deliver(packet, exchange->result);
    Done(packet);
}

void HttpRequestTool::Deliver(const std::shared_ptr<HttpPacket>& packet, const engine::HttpResult& result) {
    if (!result.Ok()) {
        if (auto onError = packet->errorHandler) {
            DebugUtil::LogError(engine::Format(
                "HttpRequestTool,url:{0},error:{1},responseCode:{2},isNetworkError:{3},isHttpError:{4}",
                packet->body()->url.value_or(""), result.error, static_cast<int64_t>(result.status),
                result.isNetworkError, result.isHttpError));
            CallErrorHandler(onError, result.error);
        }
        return;
    }
    const std::string& text = result.body;
    std::string failure;
    try {
        auto reply = nlohmann::ordered_json::parse(text);
        // An expired session is only announced: the success handler below still receives the
        // reply. Listeners run first, while the packet has both callbacks; Done clears them later.
        if (ReadCode(reply) == static_cast<int>(HttpResponseCode::SessinExpired))
            EventUtil::EventDispatcher::TriggerEvent(EventKey::SessionExpiredOrEmpty, packet);
        DebugUtil::Log("[HttpTool] results " + std::to_string(TextLength(text)));
        // Calls a copy, so the function stays alive even if the packet's handler is replaced
        // during the call.
        auto onSuccess = packet->handler;
        if (!onSuccess) throw std::runtime_error("the request has no success handler");
        onSuccess(text);
        return;
    } catch (const std::exception& e) {
        // Unreadable JSON, a throwing listener and a throwing success handler all end here, so the
        // error handler can run after the success handler has done part of its work.
        failure = e.what();
    } catch (...) {
        failure = "unknown exception";
    }
    if (auto onError = packet->errorHandler) {
        DebugUtil::LogError("httpRequestTool www response error:" + failure);
        CallErrorHandler(
            onError,
            engine::Format("http receive data:{0},but error occour in sucess handler:{1}", text, failure));
    }
}

// Clearing the callbacks releases what they captured, even if someone still holds the packet. The
// flag must drop before PostRequest, which returns at once while it is set. Requests sent from the
// callbacks were only queued, and this call gets them moving.
void HttpRequestTool::Done(const std::shared_ptr<HttpPacket>& packet) {
    packet->handler = nullptr;
    packet->errorHandler = nullptr;
    _isRequesting = false;
    PostRequest();
}
