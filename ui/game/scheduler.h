#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>

namespace zantie {

// Runs a step once after a delay, and tells the time. The caller's widgets use the real timers
// and clock; tests keep the steps and run them by hand on a clock of their own.
class Scheduler {
  public:
    using Clock = std::chrono::steady_clock;

    virtual ~Scheduler() = default;
    virtual Clock::time_point now() const = 0;
    // `step` never runs once `context` is destroyed.
    virtual void schedule(std::chrono::milliseconds delay, QObject* context,
                          std::function<void()> step) = 0;
};

class TimerScheduler final : public Scheduler {
  public:
    Clock::time_point now() const override { return Clock::now(); }
    void schedule(std::chrono::milliseconds delay, QObject* context,
                  std::function<void()> step) override {
        QTimer::singleShot(delay, Qt::PreciseTimer, context, std::move(step));
    }
};

}  // namespace zantie
