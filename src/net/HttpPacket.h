#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "net/Body.h"
#include "net/Header.h"

// One queued request: its body, its headers (null: signed when it is sent) and its two callbacks.
// The "SessionExpiredOrEmpty" event carries the packet as a std::shared_ptr<HttpPacket>.
class HttpPacket final {
public:
    using Handler = std::function<void(const std::string&)>;

    HttpPacket(std::shared_ptr<Body> body, Handler handler, Handler errorHandler = {},
               std::shared_ptr<Header> header = {}, bool needSession = true)
        : handler(std::move(handler)),
          errorHandler(std::move(errorHandler)),
          needSession_(needSession),
          body_(std::move(body)),
          header_(std::move(header)) {}

    bool needSession() const { return needSession_; }
    const std::shared_ptr<Body>& body() const { return body_; }
    const std::shared_ptr<Header>& header() const { return header_; }

    Handler handler;       // success: the reply text
    Handler errorHandler;  // failure: the error text; may be empty

private:
    bool needSession_;
    std::shared_ptr<Body> body_;
    std::shared_ptr<Header> header_;
};
