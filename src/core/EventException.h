#pragma once

#include <exception>
#include <stdexcept>
#include <string>

// Raised by the string event bus for a listener or trigger of the wrong signature.
class EventException final : public std::runtime_error {
public:
    explicit EventException(const std::string& message) : std::runtime_error(message) {}
    EventException(const std::string& message, std::exception_ptr inner)
        : std::runtime_error(message), inner_(std::move(inner)) {}

    const std::exception_ptr& InnerException() const { return inner_; }

private:
    std::exception_ptr inner_;
};
