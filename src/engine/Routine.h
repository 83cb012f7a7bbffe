#pragma once

#include <any>
#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <variant>

namespace engine {

// What a routine can yield. The scheduler of the host interprets it; a routine stepped by hand
// (MoveNext/Current) leaves the meaning to its caller.
struct WaitFrame {};
struct WaitEndOfFrame {};
struct WaitSeconds {
    double seconds = 0;  // scaled game time
};
struct WaitRealSeconds {
    double seconds = 0;  // unscaled time
};

// An object asked each frame whether to keep waiting.
class WaitCondition {
public:
    virtual ~WaitCondition() = default;
    virtual bool KeepWaiting() = 0;
};

class WaitUntil final : public WaitCondition {
public:
    explicit WaitUntil(std::function<bool()> done) : done_(std::move(done)) {}
    bool KeepWaiting() override { return !done_(); }

private:
    std::function<bool()> done_;
};

class WaitWhile final : public WaitCondition {
public:
    explicit WaitWhile(std::function<bool()> busy) : busy_(std::move(busy)) {}
    bool KeepWaiting() override { return busy_(); }

private:
    std::function<bool()> busy_;
};

class Routine;
class RoutineTask;
class InlineRoutine;

// Handle to a routine started on a host; it can be waited on (co_yield handle) and stopped.
class RoutineHandle final {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineTask> task) : task_(std::move(task)) {}

    // True once the routine ended, failed or was stopped (and for an empty handle).
    bool Done() const;
    bool Failed() const;
    void Stop();
    bool Valid() const { return task_ != nullptr; }
    const std::shared_ptr<RoutineTask>& Task() const { return task_; }
    bool operator==(const RoutineHandle& o) const { return task_ == o.task_; }

private:
    std::shared_ptr<RoutineTask> task_;
};

// A value yielded by a routine. std::monostate means "wait one frame"; std::any carries a plain value
// (a mode, a result) for an outer routine to read: an InlineRoutine hands it to its yielder, the
// scheduler otherwise treats it as one frame.
using Yielded = std::variant<std::monostate, WaitSeconds, WaitRealSeconds, WaitEndOfFrame,
                             std::shared_ptr<Routine>, RoutineHandle, std::shared_ptr<WaitCondition>, std::any,
                             std::shared_ptr<InlineRoutine>>;

// A routine: a C++20 coroutine written as a generator. Calling a routine function only creates it;
// nothing of its body runs until it is started on a host or stepped with MoveNext.
class [[nodiscard]] Routine final {
public:
    struct promise_type {
        Yielded current;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always yield_value(std::nullptr_t) { return Set(std::monostate{}); }
        std::suspend_always yield_value(WaitFrame) { return Set(std::monostate{}); }
        std::suspend_always yield_value(WaitSeconds w) { return Set(w); }
        std::suspend_always yield_value(WaitRealSeconds w) { return Set(w); }
        std::suspend_always yield_value(WaitEndOfFrame w) { return Set(w); }
        std::suspend_always yield_value(Routine&& nested) {
            return Set(std::make_shared<Routine>(std::move(nested)));
        }
        std::suspend_always yield_value(RoutineHandle h) { return Set(std::move(h)); }
        std::suspend_always yield_value(std::shared_ptr<InlineRoutine> run) { return Set(std::move(run)); }
        std::suspend_always yield_value(WaitUntil w) { return Set(std::shared_ptr<WaitCondition>(std::make_shared<WaitUntil>(std::move(w)))); }
        std::suspend_always yield_value(WaitWhile w) { return Set(std::shared_ptr<WaitCondition>(std::make_shared<WaitWhile>(std::move(w)))); }
        template <class C>
            requires std::derived_from<C, WaitCondition>
        std::suspend_always yield_value(std::shared_ptr<C> c) {
            return Set(std::shared_ptr<WaitCondition>(std::move(c)));
        }
        template <class T>
        std::suspend_always yield_value(T value) {
            return Set(std::any(std::move(value)));
        }

    private:
        std::suspend_always Set(Yielded y) {
            current = std::move(y);
            return {};
        }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, nullptr)) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, nullptr);
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    // Runs the body up to its next yield. False once it has ended; an exception of the body is
    // rethrown here (once) and the routine counts as ended.
    bool MoveNext() {
        if (!handle_ || handle_.done()) return false;
        handle_.resume();
        if (handle_.promise().error) {
            auto e = std::exchange(handle_.promise().error, nullptr);
            std::rethrow_exception(e);
        }
        return !handle_.done();
    }

    const Yielded& Current() const { return handle_.promise().current; }

    // The plain value last yielded, when it has type T.
    template <class T>
    const T* CurrentAs() const {
        if (!handle_) return nullptr;
        if (auto* a = std::get_if<std::any>(&handle_.promise().current)) return std::any_cast<T>(a);
        return nullptr;
    }

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }

    void Reset() {
        if (handle_) {
            auto h = std::exchange(handle_, nullptr);
            h.destroy();
        }
    }

private:
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    std::coroutine_handle<promise_type> handle_;
};

}  // namespace engine
