#include "ui/voice/number_voice.h"

#include <QCoreApplication>
#include <optional>

#include "ui/voice/number_reading.h"

namespace zantie {

// Lives on the voice thread. The voice is looked for at the first call, whichever it is, since a
// later call may take the place of the one that asked for it.
struct NumberVoice::Worker {
    std::unique_ptr<SpeechVoice> voice;
    std::weak_ptr<std::function<void(bool)>> answer;
    std::optional<bool> found;

    bool ready() {
        if (!found) {
            found = voice->find_japanese();
            QMetaObject::invokeMethod(QCoreApplication::instance(),
                                      [answer = answer, found = *found] {
                                          if (const auto listener = answer.lock()) {
                                              (*listener)(found);
                                          }
                                      });
        }
        return *found;
    }
};

NumberVoice::NumberVoice(VoiceFactory make_voice) : make_voice_(std::move(make_voice)) {}

// The voice stops and lets go of the service on its own thread, where waiting costs nothing.
NumberVoice::~NumberVoice() = default;

LatestCallThread<NumberVoice::Worker>& NumberVoice::thread() {
    if (thread_ == nullptr) {
        auto worker = std::make_unique<Worker>(Worker{make_voice_(), answer_, std::nullopt});
        thread_ = std::make_unique<LatestCallThread<Worker>>(QStringLiteral("voice"),
                                                             std::move(worker), [](Worker& w) {
                                                                 if (w.found.value_or(false)) {
                                                                     w.voice->silence();
                                                                 }
                                                                 w.voice.reset();
                                                             });
    }
    return *thread_;
}

void NumberVoice::look_for_voice(std::function<void(bool found)> answer) {
    *answer_ = std::move(answer);
    if (thread_ == nullptr) {  // else a call is on its way, and looks first
        thread().call([](Worker& w) { w.ready(); });
    }
}

void NumberVoice::set_enabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) {
        silence();
    }
}

void NumberVoice::number_settled(int number) {
    if (enabled_) {
        thread().call([text = number_reading(number)](Worker& w) {
            if (w.ready()) {
                w.voice->say(text);
            }
        });
    }
}

void NumberVoice::silence() {
    if (thread_ != nullptr) {
        thread_->call([](Worker& w) {
            if (w.ready()) {
                w.voice->silence();
            }
        });
    }
}

}  // namespace zantie
