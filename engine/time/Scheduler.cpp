/*
 * Keeps suspended coroutines in a list and resumes them when their time or frame has come. Start
 * runs a step to its first wait; co_await then calls Wait or WaitFrame on the current scheduler,
 * which queues the handle for RunDue. A finished step is destroyed in Resume, a waiting one whose
 * owner is gone in RunDue or DropOrphans.
 */
#include "engine/time/Scheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Guard.h"
#include "engine/time/Clock.h"

namespace eng {

namespace {
Scheduler* g_current = nullptr;
}

Scheduler* Scheduler::Current() { return g_current; }

Scheduler::~Scheduler() {
  Clear();
  if (g_current == this) g_current = nullptr;
}

void Scheduler::Start(Handle owner, Step step, const char* context) {
  g_current = this;
  Step::HandleType h = step.Release();
  if (!h) return;
  h.promise().owner = owner;
  Resume(h, context);
}

void Scheduler::Wait(Step::HandleType h, double seconds, bool realTime) {
  // Counts from the logical event time: a step due at 1.00 s but resumed at 1.01 s that waits
  // another second wakes at 2.00 s, not 2.01 s.
  double base = realTime ? clock_.realEventTime() : clock_.eventTime();
  waiting_.push_back({h, base + seconds, realTime, false, seq_++, clock_.frame()});
}

void Scheduler::WaitFrame(Step::HandleType h) {
  waiting_.push_back({h, clock_.time(), false, true, seq_++, clock_.frame()});
}

// An exception is stored in the promise, and the final suspend keeps the frame alive so it can
// still be read here.
void Scheduler::Resume(Step::HandleType h, const char* context) {
  h.resume();
  if (h.promise().error) {
    try {
      std::rethrow_exception(h.promise().error);
    } catch (const std::exception& e) {
      ReportCallbackFailure(context, e);
    } catch (...) {
      Log::Error("unknown failure in a delayed step");
    }
    h.promise().error = nullptr;
  }
  if (h.done()) h.destroy();
}

void Scheduler::RunDue() {
  g_current = this;
  // A tiny tolerance keeps 60 frames of 1/60 s from missing a 1 s wait by rounding.
  constexpr double kEps = 1e-7;
  // A resumed step may queue a wait that is already over, so passes repeat; the cap leaves any
  // remainder to the next call.
  for (int pass = 0; pass < 1000; ++pass) {
    due_.clear();
    double now = clock_.time();
    double realNow = clock_.realTime();
    long frame = clock_.frame();
    auto isDue = [&](const Waiting& w) {
      if (w.nextFrame) return w.frame < frame;
      return w.real ? w.wake <= realNow + kEps : w.wake <= now + kEps;
    };
    for (const Waiting& w : waiting_)
      if (isDue(w)) due_.push_back(w);
    if (due_.empty()) break;
    // Removed before resuming, because resumed steps append to waiting_.
    std::erase_if(waiting_, isDue);
    std::stable_sort(due_.begin(), due_.end(), [](const Waiting& a, const Waiting& b) {
      return a.wake != b.wake ? a.wake < b.wake : a.seq < b.seq;
    });
    for (const Waiting& w : due_) {
      // Looked up just before each resume, since an earlier step may have ended this owner.
      Component* owner = ResolveComponent(w.h.promise().owner);
      if (!owner) {
        Step::HandleType(w.h).destroy();  // a copy: clang 14's destroy() is not const
        continue;
      }
      if (w.real) {
        clock_.SetRealEventTime(w.wake);
      } else if (!w.nextFrame) {
        clock_.SetEventTime(w.wake);
      }
      Resume(w.h, owner->KindName());
      // Back to frame time; -1 makes the real event time follow realTime() again.
      clock_.SetEventTime(clock_.time());
      clock_.SetRealEventTime(-1);
    }
  }
}

void Scheduler::DropOrphans() {
  std::erase_if(waiting_, [](const Waiting& w) {
    if (ResolveComponent(w.h.promise().owner)) return false;
    Step::HandleType(w.h).destroy();
    return true;
  });
}

void Scheduler::Clear() {
  for (Waiting& w : waiting_) w.h.destroy();
  waiting_.clear();
}

// A step's body runs only from Start or RunDue, and both set the current scheduler first.
void Seconds::await_suspend(co::coroutine_handle<Step::promise_type> h) const {
  Scheduler::Current()->Wait(h, seconds, false);
}
void RealSeconds::await_suspend(co::coroutine_handle<Step::promise_type> h) const {
  Scheduler::Current()->Wait(h, seconds, true);
}
void NextFrame::await_suspend(co::coroutine_handle<Step::promise_type> h) const {
  Scheduler::Current()->WaitFrame(h);
}

}  // namespace eng
