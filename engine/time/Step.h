#pragma once
// Delayed steps as C++20 coroutines:
//   Step Wait1() { co_await Seconds(1); ... }
//   StartStep(Wait1());            // from a behaviour; runs at once up to the first wait
// A step belongs to the behaviour that started it and ends with it or its scene.
#include <exception>
#include <utility>

#include "engine/core/Handle.h"
#include "engine/time/Coroutine.h"

namespace eng {

class Scheduler;

class Step {
 public:
  struct promise_type {
    Handle owner{};
    std::exception_ptr error;
    Step get_return_object() { return Step(co::coroutine_handle<promise_type>::from_promise(*this)); }
    co::suspend_always initial_suspend() noexcept { return {}; }
    co::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using HandleType = co::coroutine_handle<promise_type>;

  Step() = default;
  explicit Step(HandleType h) : h_(h) {}
  Step(Step&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Step& operator=(Step&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Step(const Step&) = delete;
  Step& operator=(const Step&) = delete;
  ~Step() {
    if (h_) h_.destroy();
  }
  HandleType Release() { return std::exchange(h_, {}); }

 private:
  HandleType h_{};
};

// co_await Seconds(s): resume after s seconds of scaled game time.
// (The constructors let Seconds(x) compile where aggregates cannot be made with
// parentheses: clang 14.)
struct Seconds {
  constexpr explicit Seconds(double s) : seconds(s) {}
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(co::coroutine_handle<Step::promise_type> h) const;
  void await_resume() const noexcept {}
};

// co_await RealSeconds(s): resume after s seconds of unscaled real time.
struct RealSeconds {
  constexpr explicit RealSeconds(double s) : seconds(s) {}
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(co::coroutine_handle<Step::promise_type> h) const;
  void await_resume() const noexcept {}
};

// co_await NextFrame(): resume in the next frame's step pass.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(co::coroutine_handle<Step::promise_type> h) const;
  void await_resume() const noexcept {}
};

}  // namespace eng
