#pragma once
// The three times of the game: scaled game time, unscaled real time since
// start, and the UTC wall clock. All three are driven or injected by the world
// so tests and headless runs are deterministic.
#include <chrono>
#include <functional>

namespace eng {

class Clock {
 public:
  using UtcFn = std::function<std::chrono::system_clock::time_point()>;

  // Advances one frame: dt is real seconds; game time moves by dt * timeScale.
  void Advance(double realDt) {
    realDt_ = realDt;
    dt_ = realDt * timeScale_;
    time_ += dt_;
    realTime_ += realDt;
    eventTime_ = time_;
    ++frame_;
  }

  double time() const { return time_; }            // scaled game time since start
  double deltaTime() const { return dt_; }         // scaled length of this frame
  double realTime() const { return realTime_; }    // unscaled, since start
  double realDeltaTime() const { return realDt_; }
  long frame() const { return frame_; }
  double timeScale() const { return timeScale_; }
  void SetTimeScale(double s) { timeScale_ = s < 0 ? 0 : s; }

  // The logical time of the callback running now: the frame time, or the exact
  // moment a tween or delayed step ended when its follow-up runs, so chains keep
  // exact timing whatever the frame length.
  double eventTime() const { return eventTime_; }
  void SetEventTime(double t) { eventTime_ = t; }
  double realEventTime() const { return realEventTime_ >= 0 ? realEventTime_ : realTime_; }
  void SetRealEventTime(double t) { realEventTime_ = t; }

  std::chrono::system_clock::time_point UtcNow() const {
    return utc_ ? utc_() : std::chrono::system_clock::now();
  }
  void SetUtcSource(UtcFn fn) { utc_ = std::move(fn); }

 private:
  double time_ = 0, dt_ = 0, realTime_ = 0, realDt_ = 0, eventTime_ = 0;
  double realEventTime_ = -1;
  double timeScale_ = 1;
  long frame_ = 0;
  UtcFn utc_;
};

}  // namespace eng
