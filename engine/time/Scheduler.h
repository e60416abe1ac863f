#pragma once
// Runs delayed steps: resumes each one when its wait is over, on scaled game
// time or real time, and ends the steps of behaviours that are gone.
#include <string>
#include <vector>

#include "engine/time/Step.h"

namespace eng {

class Clock;

class Scheduler {
 public:
  explicit Scheduler(Clock& clock) : clock_(clock) {}
  ~Scheduler();

  // Runs the step at once up to its first wait; `owner` is the behaviour that owns it.
  void Start(Handle owner, Step step, const char* context);
  void Wait(Step::HandleType h, double seconds, bool realTime);
  void WaitFrame(Step::HandleType h);
  // Resumes every step whose wait is over (in order of wake time).
  void RunDue();
  // Ends every step whose owner is no longer alive.
  void DropOrphans();
  void Clear();
  size_t Pending() const { return waiting_.size(); }

  static Scheduler* Current();

 private:
  struct Waiting {
    Step::HandleType h;
    double wake;
    bool real;
    bool nextFrame;
    long seq;
    long frame;
  };
  void Resume(Step::HandleType h, const char* context);
  Clock& clock_;
  std::vector<Waiting> waiting_;
  std::vector<Waiting> due_;
  long seq_ = 0;
};

}  // namespace eng
