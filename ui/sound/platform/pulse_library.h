#pragma once

#include <pulse/context.h>
#include <pulse/sample.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>

namespace zantie {

// The PulseAudio client functions the sound uses.
#define ZANTIE_PULSE_FUNCTIONS(X)    \
    X(pa_context_connect)            \
    X(pa_context_disconnect)         \
    X(pa_context_get_state)          \
    X(pa_context_new)                \
    X(pa_context_set_state_callback) \
    X(pa_context_unref)              \
    X(pa_stream_connect_playback)    \
    X(pa_stream_disconnect)          \
    X(pa_stream_get_state)           \
    X(pa_stream_new)                 \
    X(pa_stream_set_state_callback)  \
    X(pa_stream_unref)               \
    X(pa_stream_write)               \
    X(pa_threaded_mainloop_free)     \
    X(pa_threaded_mainloop_get_api)  \
    X(pa_threaded_mainloop_lock)     \
    X(pa_threaded_mainloop_new)      \
    X(pa_threaded_mainloop_signal)   \
    X(pa_threaded_mainloop_start)    \
    X(pa_threaded_mainloop_stop)     \
    X(pa_threaded_mainloop_unlock)   \
    X(pa_threaded_mainloop_wait)     \
    X(pa_usec_to_bytes)

// PulseAudio's client library, opened on the sound's own thread when the sound is first wanted
// rather than with the program: it brings libsndfile and seven codec libraries, which cost the
// start-up about 1.4 ms before the window could show, and the sound never uses them.
struct PulseLibrary {
#define ZANTIE_PULSE_POINTER(name) decltype(&::name) name;
    ZANTIE_PULSE_FUNCTIONS(ZANTIE_PULSE_POINTER)
#undef ZANTIE_PULSE_POINTER

    // Opens the library once, and stays open; null where it is missing or lacks a function.
    static const PulseLibrary* get();
};

}  // namespace zantie
