#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QThread>
#include <atomic>
#include <functional>
#include <memory>

namespace zantie {

// A thread that runs `after_loop` once its event loop has ended, whatever was still queued: Qt
// does not promise that events posted before quit() still run, and under its plain dispatcher
// they mostly do not.
class FinishingThread final : public QThread {
  public:
    explicit FinishingThread(std::function<void()> after_loop)
        : after_loop_(std::move(after_loop)) {}

  protected:
    void run() override {
        exec();
        after_loop_();
    }

  private:
    std::function<void()> after_loop_;
};

// Calls into a system service that may be slow or hang (a sound server, a speech service), run on
// a thread of their own, so the GUI thread only hands them over and never waits. Only the latest
// call still means anything: calls queued behind a slow one are dropped when their turn comes.
template <class Worker>
class LatestCallThread {
  public:
    using Call = std::function<void(Worker&)>;

    // From now on `worker` is used on the thread only. `last_call` runs there at the end, in
    // place of whatever is still queued, and the worker is destroyed there after it.
    LatestCallThread(const QString& name, std::unique_ptr<Worker> worker, Call last_call)
        : shared_(std::make_shared<Shared>(std::move(worker))),
          thread_(new FinishingThread([shared = shared_, last_call = std::move(last_call)] {
              last_call(*shared->worker);
              shared->worker.reset();
          })) {
        thread_->setObjectName(name);
        context_->moveToThread(thread_);
        thread_->start();
    }

    // The thread gets 400 ms to make its last call, so the caller still ends within a second. One
    // stuck in a hung service cannot be joined: it is left to make its last call when the service
    // lets go, or to the process's end, with what it uses.
    ~LatestCallThread() {
        ++shared_->latest;  // whatever is still queued is dropped
        thread_->quit();
        if (thread_->wait(QDeadlineTimer(400))) {
            delete context_;
            delete thread_;
        }
    }
    LatestCallThread(const LatestCallThread&) = delete;
    LatestCallThread& operator=(const LatestCallThread&) = delete;

    void call(Call call) {
        const unsigned turn = ++shared_->latest;
        QMetaObject::invokeMethod(context_, [shared = shared_, turn, call = std::move(call)] {
            if (turn == shared->latest) {
                call(*shared->worker);
            }
        });
    }

  private:
    // Kept alive by whichever side still needs it: a stuck thread holds it to the end.
    struct Shared {
        explicit Shared(std::unique_ptr<Worker> w) : worker(std::move(w)) {}
        std::unique_ptr<Worker> worker;
        std::atomic<unsigned> latest{0};  // the turn of the latest call handed over
    };

    std::shared_ptr<Shared> shared_;
    QThread* thread_;
    QObject* context_ = new QObject;  // the thread's calls run in its context
};

}  // namespace zantie
