// On Linux, PulseAudio (or PipeWire's PulseAudio server) through its own client library, fed the
// whole clip at once.
#include <pulse/context.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>

#include <cstdio>
#include <memory>

#include "ui/draw_sound.h"
#include "ui/platform/sound_player.h"

namespace zantie {

namespace {

// One connection to the server, with its event loop's thread, and one playback stream on it.
class Connection {
  public:
    // Null where there is no server, or it refuses the stream.
    static std::unique_ptr<Connection> open(std::uint32_t clip_bytes) {
        auto connection = std::unique_ptr<Connection>(new Connection);
        return connection->connect(clip_bytes) ? std::move(connection) : nullptr;
    }

    ~Connection() {
        pa_threaded_mainloop_stop(loop_);
        if (stream_ != nullptr) {
            pa_stream_disconnect(stream_);
            pa_stream_unref(stream_);
        }
        pa_context_disconnect(context_);
        pa_context_unref(context_);
        pa_threaded_mainloop_free(loop_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Written over whatever is still to play, from the next sample played on: a new draw's clicks
    // start at once. False once the server has gone.
    bool play(const SoundClip& clip) {
        pa_threaded_mainloop_lock(loop_);
        const bool written = pa_stream_get_state(stream_) == PA_STREAM_READY &&
                             pa_stream_write(stream_, clip.data(), clip.size() * sizeof(clip[0]),
                                             nullptr, 0, PA_SEEK_RELATIVE_ON_READ) == 0;
        pa_threaded_mainloop_unlock(loop_);
        return written;
    }

  private:
    Connection()
        : loop_(pa_threaded_mainloop_new()),
          context_(pa_context_new(pa_threaded_mainloop_get_api(loop_), "Zantie Bingo")) {}

    bool connect(std::uint32_t clip_bytes) {
        if (pa_threaded_mainloop_start(loop_) < 0) {
            return false;
        }
        pa_threaded_mainloop_lock(loop_);
        const bool ready = connect_context() && connect_stream(clip_bytes);
        pa_threaded_mainloop_unlock(loop_);
        return ready;
    }

    bool connect_context() {
        pa_context_set_state_callback(
            context_, [](pa_context*, void* loop) { wake(loop); }, loop_);
        if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0) {
            return false;
        }
        return wait_until(
            PA_CONTEXT_READY, [this] { return pa_context_get_state(context_); },
            PA_CONTEXT_IS_GOOD);
    }

    // The server asks for more only when half a clip's room is free, and then the client has
    // nothing more to give; without timing updates, which no one here reads, a clip costs one
    // write and a few messages. The same figures ask nothing of the device's latency, so the
    // first click is heard as soon as the device can play it.
    bool connect_stream(std::uint32_t clip_bytes) {
        const pa_sample_spec format{PA_SAMPLE_S16NE, SOUND_RATE, 1};
        const auto server_default = static_cast<std::uint32_t>(-1);
        const pa_buffer_attr buffer{.maxlength = server_default,
                                    .tlength = clip_bytes,
                                    .prebuf = server_default,
                                    .minreq = clip_bytes / 2,
                                    .fragsize = server_default};
        stream_ = pa_stream_new(context_, "抽選の効果音", &format, nullptr);
        if (stream_ == nullptr) {
            return false;
        }
        pa_stream_set_state_callback(
            stream_, [](pa_stream*, void* loop) { wake(loop); }, loop_);
        if (pa_stream_connect_playback(stream_, nullptr, &buffer, PA_STREAM_NOFLAGS, nullptr,
                                       nullptr) < 0) {
            return false;
        }
        return wait_until(
            PA_STREAM_READY, [this] { return pa_stream_get_state(stream_); }, PA_STREAM_IS_GOOD);
    }

    // Waits on the event loop, which each change of state wakes, until READY or a failure.
    template <typename State>
    bool wait_until(State ready, const auto& current, int (*good)(State)) {
        State state;
        while ((state = current()) != ready) {
            if (good(state) == 0) {
                return false;
            }
            pa_threaded_mainloop_wait(loop_);
        }
        return true;
    }

    static void wake(void* loop) {
        pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0);
    }

    pa_threaded_mainloop* loop_;
    pa_context* context_;
    pa_stream* stream_ = nullptr;
};

class PulsePlayer final : public SoundPlayer {
  public:
    void play(std::shared_ptr<const SoundClip> clip) override {
        // A server gone since the last clip is looked for afresh, so one that comes back, or
        // starts later, is used again.
        if (connection_ == nullptr || !connection_->play(*clip)) {
            connection_ =
                Connection::open(static_cast<std::uint32_t>(clip->size() * sizeof(clip->front())));
            if (connection_ == nullptr || !connection_->play(*clip)) {
                failed();
            }
        }
    }

    void close() override { connection_.reset(); }

  private:
    void failed() {
        connection_.reset();
        if (!reported_) {
            reported_ = true;
            std::fputs("zantie-bingo: 効果音を鳴らせません（音声の出力先がありません）\n", stderr);
        }
    }

    std::unique_ptr<Connection> connection_;
    bool reported_ = false;
};

}  // namespace

std::unique_ptr<SoundPlayer> make_sound_player() {
    return std::make_unique<PulsePlayer>();
}

}  // namespace zantie
