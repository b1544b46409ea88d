#pragma once

#include <QObject>
#include <functional>
#include <memory>

#include "ui/threads/latest_call_thread.h"
#include "ui/voice/platform/speech_voice.h"

namespace zantie {

// Each settled number called aloud by the system's Japanese voice, on or off. Finding the voice
// and every word to it happen on a thread of their own: the caller never waits for the speech
// service, not even a hung one.
class NumberVoice {
  public:
    // Makes the system's voice; tests give one of their own.
    using VoiceFactory = std::function<std::unique_ptr<SpeechVoice>()>;

    explicit NumberVoice(VoiceFactory make_voice);
    NumberVoice(const NumberVoice&) = delete;
    NumberVoice& operator=(const NumberVoice&) = delete;
    ~NumberVoice();

    // Starts looking for a Japanese voice, once a run; `answer` hears on the GUI thread whether
    // there is one, and again each time a voice is lost or found again, unless this object is
    // gone by then.
    void look_for_voice(std::function<void(bool found)> answer);

    bool enabled() const { return enabled_; }
    void set_enabled(bool enabled);

    // A number has settled on the window: says it while on, opening the voice anew where it was
    // missing or its service dropped the call.
    void number_settled(int number);
    // A draw has started or the game was reset: the voice stops at once.
    void silence();

  private:
    struct Worker;
    LatestCallThread<Worker>& thread();

    VoiceFactory make_voice_;
    // The GUI thread's end of the answer; the voice thread holds it weakly.
    std::shared_ptr<std::function<void(bool)>> answer_ =
        std::make_shared<std::function<void(bool)>>([](bool) {});
    std::unique_ptr<LatestCallThread<Worker>> thread_;
    bool enabled_ = true;
};

}  // namespace zantie
