#pragma once
// Delayed steps as C++20 coroutines:
//   Step Wait1() { co_await Seconds(1); ... }
//   StartStep(Wait1());            // from a behaviour; runs at once up to the first wait
// A step belongs to the behaviour that started it and ends with it or its scene.
#include <coroutine>
#include <exception>
#include <utility>

#include "engine/core/Handle.h"

namespace eng {

class Scheduler;

class Step {
 public:
  struct promise_type {
    Handle owner{};
    std::exception_ptr error;
    Step get_return_object() { return Step(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using HandleType = std::coroutine_handle<promise_type>;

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
struct Seconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Step::promise_type> h) const;
  void await_resume() const noexcept {}
};

// co_await RealSeconds(s): resume after s seconds of unscaled real time.
struct RealSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Step::promise_type> h) const;
  void await_resume() const noexcept {}
};

// co_await NextFrame(): resume in the next frame's step pass.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Step::promise_type> h) const;
  void await_resume() const noexcept {}
};

}  // namespace eng
