/*
 * Steps nested routines as one run: Advance resumes the routine at the back of stack_, pushes a
 * routine it yields and pops it when it ends, until a wait or a plain value stops the loop.
 */
#include "engine/InlineRoutine.h"

#include <utility>
#include <variant>

namespace engine {

InlineRoutine::InlineRoutine(Routine routine) {
    if (routine.Valid()) stack_.push_back(std::make_shared<Routine>(std::move(routine)));
}

bool InlineRoutine::Advance() {
    value_.reset();
    hasValue_ = false;
    for (;;) {
        if (inner_) {
            if (inner_->Advance()) return true;
            // The inner run ended or has a value for the routine that yielded it.
            inner_.reset();
        }
        if (stack_.empty()) return false;
        // This copy keeps the routine alive while stack_ changes below.
        std::shared_ptr<Routine> top = stack_.back();
        if (!top->MoveNext()) {
            stack_.pop_back();
            continue;
        }
        const Yielded& y = top->Current();
        if (auto* nested = std::get_if<std::shared_ptr<Routine>>(&y)) {
            stack_.push_back(*nested);
        } else if (auto* run = std::get_if<std::shared_ptr<InlineRoutine>>(&y)) {
            inner_ = *run;
        } else if (auto* value = std::get_if<std::any>(&y)) {
            value_ = *value;
            hasValue_ = true;
            return false;
        } else {
            return true;
        }
    }
}

// Needs a run that has not ended: with stack_ empty, back() is undefined.
const Yielded& InlineRoutine::Current() const {
    if (inner_) return inner_->Current();
    return stack_.back()->Current();
}

}  // namespace engine
