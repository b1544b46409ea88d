// On Linux, PulseAudio (or PipeWire's PulseAudio server) through its simple API, fed the whole clip
// at once. Every call to the server may block, and a server may hang: they all run on a thread of
// their own, and the GUI thread only hands clips over.
#include <pulse/simple.h>
#include <QDeadlineTimer>
#include <QThread>
#include <atomic>
#include <cstdio>
#include <memory>

#include "ui/draw_sound.h"
#include "ui/platform/sound_output.h"

namespace zantie {

namespace {

struct SimpleDeleter {
    void operator()(pa_simple* stream) const { pa_simple_free(stream); }
};

// Lives on the sound thread.
class Player {
  public:
    void play(const SoundClip& clip) {
        const auto bytes = clip.size() * sizeof(clip.front());
        if (stream_ == nullptr && !open(static_cast<std::uint32_t>(bytes))) {
            return;
        }
        // A clip still playing gives way: the new draw's clicks start at once.
        if (pa_simple_flush(stream_.get(), nullptr) < 0 ||
            pa_simple_write(stream_.get(), clip.data(), bytes, nullptr) < 0) {
            failed();
        }
    }

    void close() { stream_.reset(); }

  private:
    // The server asks for more only when half a clip's room is free, and then the client has
    // nothing more to give: a clip costs one write and one wake-up while it plays, where the
    // server's default asks every few milliseconds. The same figures ask nothing of the device's
    // latency, so the first click is heard as soon as the device can play it. (A request size of
    // the whole clip would do as well but for the flush, after which such a stream stays silent.)
    bool open(std::uint32_t clip_bytes) {
        const pa_sample_spec format{PA_SAMPLE_S16NE, SOUND_RATE, 1};
        const auto server_default = static_cast<std::uint32_t>(-1);
        const pa_buffer_attr buffer{.maxlength = server_default,
                                    .tlength = clip_bytes,
                                    .prebuf = server_default,
                                    .minreq = clip_bytes / 2,
                                    .fragsize = server_default};
        stream_.reset(pa_simple_new(nullptr, "Zantie Bingo", PA_STREAM_PLAYBACK, nullptr,
                                    "抽選の効果音", &format, nullptr, &buffer, nullptr));
        if (stream_ == nullptr) {
            failed();
            return false;
        }
        return true;
    }

    // The next clip tries afresh, so a server that comes back is used again.
    void failed() {
        stream_.reset();
        if (!reported_) {
            reported_ = true;
            std::fputs("zantie-bingo: 効果音を鳴らせません（音声の出力先がありません）\n", stderr);
        }
    }

    std::unique_ptr<pa_simple, SimpleDeleter> stream_;
    bool reported_ = false;
};

// What the GUI thread and the sound thread share, kept alive by whichever still needs it.
struct SoundThreadState {
    Player player;               // used on the sound thread only
    std::atomic<int> latest{0};  // the turn of the latest clip handed over
};

class PulseSoundOutput final : public SoundOutput {
  public:
    PulseSoundOutput() {
        thread_->setObjectName(QStringLiteral("sound"));
        context_->moveToThread(thread_);
        thread_->start();
    }

    // A thread stuck in a hung server cannot be joined: it is left to the process's end.
    ~PulseSoundOutput() override {
        QMetaObject::invokeMethod(context_, [state = state_] { state->player.close(); });
        thread_->quit();
        if (thread_->wait(QDeadlineTimer(1000))) {
            delete context_;
            delete thread_;
        }
    }
    PulseSoundOutput(const PulseSoundOutput&) = delete;
    PulseSoundOutput& operator=(const PulseSoundOutput&) = delete;

    void play(std::shared_ptr<const SoundClip> clip) override {
        const int turn = ++state_->latest;
        QMetaObject::invokeMethod(context_, [state = state_, turn, clip = std::move(clip)] {
            // Clips queued behind a hung server: only the latest still means anything.
            if (turn == state->latest) {
                state->player.play(*clip);
            }
        });
    }

  private:
    QThread* thread_ = new QThread;
    QObject* context_ = new QObject;  // the sound thread's calls run in its context
    std::shared_ptr<SoundThreadState> state_ = std::make_shared<SoundThreadState>();
};

}  // namespace

std::unique_ptr<SoundOutput> make_sound_output() {
    return std::make_unique<PulseSoundOutput>();
}

}  // namespace zantie
