#pragma once

#include <any>
#include <memory>
#include <vector>

#include "engine/Routine.h"

namespace engine {

// A routine run inside the routine that yields it, on that routine's task and in the same step. The
// routines it yields run inside it too: each starts at once and, when it ends, the one that yielded it
// goes on at once. Its waits are the task's waits. When any routine of it yields a plain value, the run
// stops there and the yielder goes on at once, reads the value with ValueAs<T>() and yields the run
// again to let it go on from where it stopped; the yielder also goes on once the run has ended.
// Dropping the run destroys the routines in it.
class InlineRoutine final {
public:
    explicit InlineRoutine(Routine routine);
    InlineRoutine(const InlineRoutine&) = delete;
    InlineRoutine& operator=(const InlineRoutine&) = delete;

    bool Done() const { return stack_.empty(); }

    // The plain value that stopped the run, while it has type T; null once the run goes on.
    template <class T>
    const T* ValueAs() const {
        return hasValue_ ? std::any_cast<T>(&value_) : nullptr;
    }

    // Steps the run until one of its routines yields a wait (true; the wait is Current()), or until the
    // run ends or yields a plain value (false). An exception of a routine in it is rethrown here.
    bool Advance();
    // The wait the run stopped on after Advance returned true.
    const Yielded& Current() const;

private:
    std::vector<std::shared_ptr<Routine>> stack_;  // the routine at the back is running
    std::shared_ptr<InlineRoutine> inner_;         // a run yielded by the routine at the back
    std::any value_;
    bool hasValue_ = false;
};

}  // namespace engine
