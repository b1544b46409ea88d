// On Linux, PulseAudio (or PipeWire's PulseAudio server) through its own client library, fed the
// whole clip at once.
#include <cstdio>
#include <memory>

#include "ui/sound/platform/pulse_library.h"
#include "ui/sound/platform/sound_device.h"
#include "ui/sound/sound_clip.h"

namespace zantie {

namespace {

// One connection to the server, with its event loop's thread, and one playback stream on it.
class Connection {
  public:
    // Null where there is no server, or it refuses the stream.
    static std::unique_ptr<Connection> open(const PulseLibrary& pulse) {
        auto connection = std::unique_ptr<Connection>(new Connection(pulse));
        return connection->connect() ? std::move(connection) : nullptr;
    }

    ~Connection() {
        pulse_.pa_threaded_mainloop_stop(loop_);
        if (stream_ != nullptr) {
            pulse_.pa_stream_disconnect(stream_);
            pulse_.pa_stream_unref(stream_);
        }
        pulse_.pa_context_disconnect(context_);
        pulse_.pa_context_unref(context_);
        pulse_.pa_threaded_mainloop_free(loop_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Written over whatever is still to play, from the next sample played on: a new draw's clicks
    // start at once. False once the server has gone.
    bool play(const SoundClip& clip) {
        pulse_.pa_threaded_mainloop_lock(loop_);
        const bool written =
            pulse_.pa_stream_get_state(stream_) == PA_STREAM_READY &&
            pulse_.pa_stream_write(stream_, clip.data(), clip.size() * sizeof(clip[0]), nullptr, 0,
                                   PA_SEEK_RELATIVE_ON_READ) == 0;
        pulse_.pa_threaded_mainloop_unlock(loop_);
        return written;
    }

  private:
    explicit Connection(const PulseLibrary& pulse)
        : pulse_(pulse),
          loop_(pulse_.pa_threaded_mainloop_new()),
          context_(
              pulse_.pa_context_new(pulse_.pa_threaded_mainloop_get_api(loop_), "Zantie Bingo")) {}

    bool connect() {
        if (pulse_.pa_threaded_mainloop_start(loop_) < 0) {
            return false;
        }
        pulse_.pa_threaded_mainloop_lock(loop_);
        const bool ready = connect_context() && connect_stream();
        pulse_.pa_threaded_mainloop_unlock(loop_);
        return ready;
    }

    bool connect_context() {
        pulse_.pa_context_set_state_callback(
            context_, [](pa_context*, void* connection) { wake(connection); }, this);
        if (pulse_.pa_context_connect(context_, nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0) {
            return false;
        }
        return wait_until(
            PA_CONTEXT_READY, [this] { return pulse_.pa_context_get_state(context_); },
            PA_CONTEXT_IS_GOOD);
    }

    // With PA_STREAM_ADJUST_LATENCY, PulseAudio and PipeWire alike give the device (PipeWire:
    // its graph's cycle) (tlength - 2 minreq) / 2 of a stream's latency, and the rest buffers
    // ahead of it. PipeWire rounds the device's share, DEVICE_LATENCY_US, down to 1024 frames
    // (21 ms), the cycle it runs by default, and a clip starts two cycles after its write,
    // 43 ms. A stream that leaves the device a whole clip gets PipeWire's longest cycle (2048
    // frames), and every clip starts 85 ms late; 512 frames start a clip in 21 ms, but a busy
    // machine fails to keep such cycles, and the sound gets gaps. The server asks for more each
    // REQUEST_US played, and PulseAudio does so even with the buffer full: a short minreq
    // would cost a wake-up every few milliseconds of each clip. The whole clip is written at
    // once, which the server's buffer (4 MB) takes, and plays as soon as a device's share of it
    // is there; without timing updates, which no one here reads, a clip costs one write and a
    // few messages.
    bool connect_stream() {
        constexpr pa_usec_t DEVICE_LATENCY_US = 30'000;
        constexpr pa_usec_t REQUEST_US = 1'000'000;
        const pa_sample_spec format{PA_SAMPLE_S16NE, SOUND_RATE, 1};
        const auto bytes = [this, &format](pa_usec_t us) {
            return static_cast<std::uint32_t>(pulse_.pa_usec_to_bytes(us, &format));
        };
        const auto server_default = static_cast<std::uint32_t>(-1);
        const pa_buffer_attr buffer{.maxlength = server_default,
                                    .tlength = bytes(2 * REQUEST_US + 2 * DEVICE_LATENCY_US),
                                    .prebuf = bytes(DEVICE_LATENCY_US),
                                    .minreq = bytes(REQUEST_US),
                                    .fragsize = server_default};
        stream_ = pulse_.pa_stream_new(context_, "抽選の効果音", &format, nullptr);
        if (stream_ == nullptr) {
            return false;
        }
        pulse_.pa_stream_set_state_callback(
            stream_, [](pa_stream*, void* connection) { wake(connection); }, this);
        if (pulse_.pa_stream_connect_playback(stream_, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY,
                                              nullptr, nullptr) < 0) {
            return false;
        }
        return wait_until(
            PA_STREAM_READY, [this] { return pulse_.pa_stream_get_state(stream_); },
            PA_STREAM_IS_GOOD);
    }

    // Waits on the event loop, which each change of state wakes, until READY or a failure.
    template <typename State>
    bool wait_until(State ready, const auto& current, int (*good)(State)) {
        State state;
        while ((state = current()) != ready) {
            if (good(state) == 0) {
                return false;
            }
            pulse_.pa_threaded_mainloop_wait(loop_);
        }
        return true;
    }

    static void wake(void* connection) {
        auto& self = *static_cast<Connection*>(connection);
        self.pulse_.pa_threaded_mainloop_signal(self.loop_, 0);
    }

    const PulseLibrary& pulse_;
    pa_threaded_mainloop* loop_;
    pa_context* context_;
    pa_stream* stream_ = nullptr;
};

// Null where PulseAudio's client library is missing, or there is no server.
std::unique_ptr<Connection> open_connection() {
    const PulseLibrary* pulse = PulseLibrary::get();
    return pulse != nullptr ? Connection::open(*pulse) : nullptr;
}

class PulsePlayer final : public SoundDevice {
  public:
    void play(std::shared_ptr<const SoundClip> clip) override {
        // A server gone since the last clip is looked for afresh, so one that comes back, or
        // starts later, is used again.
        if (connection_ == nullptr || !connection_->play(*clip)) {
            connection_ = open_connection();
            if (connection_ == nullptr || !connection_->play(*clip)) {
                failed();
            }
        }
    }

    void prepare() override {
        if (connection_ == nullptr) {
            connection_ = open_connection();
            if (connection_ == nullptr) {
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

std::unique_ptr<SoundDevice> make_sound_device() {
    return std::make_unique<PulsePlayer>();
}

}  // namespace zantie
