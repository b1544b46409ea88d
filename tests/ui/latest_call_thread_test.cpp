// The thread that hands calls over to a service: whatever happens to the calls before it, its last
// call runs on the thread, and the worker is destroyed there too, under each of Qt's event
// dispatchers (CTest runs this once more with QT_NO_GLIB=1).
#include <QAbstractEventDispatcher>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <memory>
#include <mutex>

#include "ui/threads/latest_call_thread.h"

namespace {

// What one thread's worker saw, kept beyond the worker's life.
struct Record {
    std::mutex mutex;
    int calls = 0;
    int last_calls = 0;
    QThread* last_call_thread = nullptr;
    QThread* destroyed_on = nullptr;
    QSemaphore destroyed;
};

struct Worker {
    explicit Worker(std::shared_ptr<Record> r) : record(std::move(r)) {}
    ~Worker() {
        {
            const std::lock_guard lock(record->mutex);
            record->destroyed_on = QThread::currentThread();
        }
        record->destroyed.release();
    }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    std::shared_ptr<Record> record;
};

using Thread = zantie::LatestCallThread<Worker>;

std::unique_ptr<Thread> make_thread(const std::shared_ptr<Record>& record) {
    return std::make_unique<Thread>(QStringLiteral("test"), std::make_unique<Worker>(record),
                                    [](Worker& w) {
                                        const std::lock_guard lock(w.record->mutex);
                                        ++w.record->last_calls;
                                        w.record->last_call_thread = QThread::currentThread();
                                    });
}

void count_call(Worker& w) {
    const std::lock_guard lock(w.record->mutex);
    ++w.record->calls;
}

}  // namespace

class LatestCallThreadTest : public QObject {
    Q_OBJECT

  private slots:
    // The test must run under the dispatcher it claims to, or the second run proves nothing.
    void runs_under_the_dispatcher_asked_for() {
        QThread thread;
        thread.start();
        QTRY_VERIFY(thread.eventDispatcher() != nullptr);
        const bool glib =
            QByteArray(thread.eventDispatcher()->metaObject()->className()).contains("Glib");
        thread.quit();
        thread.wait();
        QCOMPARE(glib, qEnvironmentVariableIsEmpty("QT_NO_GLIB"));
    }

    void the_last_call_runs_on_the_thread_every_time_data() {
        QTest::addColumn<int>("calls_before");
        QTest::addColumn<bool>("wait_for_calls");
        QTest::newRow("destroyed at once, nothing called") << 0 << false;
        QTest::newRow("destroyed right after a call is handed over") << 1 << false;
        QTest::newRow("destroyed right after several calls") << 5 << false;
        QTest::newRow("destroyed once a call has run") << 1 << true;
    }

    void the_last_call_runs_on_the_thread_every_time() {
        QFETCH(int, calls_before);
        QFETCH(bool, wait_for_calls);
        for (int cycle = 0; cycle < 300; ++cycle) {
            const auto record = std::make_shared<Record>();
            QSemaphore ran;
            auto thread = make_thread(record);
            for (int i = 0; i < calls_before; ++i) {
                thread->call([&ran](Worker& w) {
                    count_call(w);
                    ran.release();
                });
            }
            if (wait_for_calls) {
                QVERIFY(ran.tryAcquire(1, 10000));
            }
            thread.reset();
            const std::lock_guard lock(record->mutex);
            QVERIFY2(
                record->last_calls == 1,
                qPrintable(
                    QStringLiteral("cycle %1: %2 last calls").arg(cycle).arg(record->last_calls)));
            QVERIFY(record->last_call_thread != nullptr);
            QVERIFY(record->last_call_thread != QThread::currentThread());
            QCOMPARE(record->destroyed_on, record->last_call_thread);
            // Only the latest call means anything: what was queued behind it may be dropped,
            // never run twice.
            QVERIFY(record->calls <= calls_before);
            if (wait_for_calls) {
                QCOMPARE(record->calls, 1);
            }
        }
    }

    // A call stuck in a hung service: the owner is not held up past its grace, and once the
    // service lets go, the last call still runs on the thread and the worker ends there.
    void a_stuck_call_holds_up_neither_the_owner_nor_the_last_call() {
        const auto record = std::make_shared<Record>();
        QSemaphore entered;
        auto release = std::make_shared<QSemaphore>();
        auto thread = make_thread(record);
        thread->call([&entered, release](Worker&) {
            entered.release();
            release->acquire();
        });
        QVERIFY(entered.tryAcquire(1, 10000));
        thread.reset();  // returns while the call is still stuck
        release->release();
        QVERIFY(record->destroyed.tryAcquire(1, 10000));
        const std::lock_guard lock(record->mutex);
        QCOMPARE(record->last_calls, 1);
        QVERIFY(record->last_call_thread != QThread::currentThread());
        QCOMPARE(record->destroyed_on, record->last_call_thread);
    }
};

QTEST_GUILESS_MAIN(LatestCallThreadTest)
#include "latest_call_thread_test.moc"
