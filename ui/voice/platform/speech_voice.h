#pragma once

#include <QString>
#include <memory>

namespace zantie {

// The system's own Japanese voice, used from one thread of its own: any call may wait for the
// speech service, or hang with it.
class SpeechVoice {
  public:
    virtual ~SpeechVoice() = default;
    // Connects to the speech service and chooses a voice that speaks Japanese; false where there
    // is none (no service, or no Japanese voice in it). Called again after a failure, to connect
    // anew: whatever was open is let go first.
    virtual bool find_japanese() = 0;
    // Starts saying `text` without waiting for it; the caller silences the voice first. False
    // when the service did not take it: it has gone, or restarted and forgotten this connection.
    virtual bool say(const QString& text) = 0;
    // Stops what this program's voice is saying, and leaves nothing queued; false as for say.
    virtual bool silence() = 0;
};

// This platform's voice; connects to nothing yet.
std::unique_ptr<SpeechVoice> make_speech_voice();

}  // namespace zantie
