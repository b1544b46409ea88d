#include "ui/voice/number_voice.h"

#include <QCoreApplication>
#include <optional>

#include "ui/voice/number_reading.h"

namespace zantie {

// Lives on the voice thread. The voice is looked for at the first call, whichever it is, since a
// later call may take the place of the one that asked for it. A speech service that goes, or
// restarts and forgets the connection, fails a call; the voice is then opened anew at the next
// number, at most once a number, so a service that comes back (or starts late) is used again.
struct NumberVoice::Worker {
    std::unique_ptr<SpeechVoice> voice;
    std::weak_ptr<std::function<void(bool)>> answer;
    std::optional<bool> found;  // what the GUI thread was last told

    void report(bool now_found) {
        if (found == now_found) {
            return;
        }
        found = now_found;
        QMetaObject::invokeMethod(QCoreApplication::instance(), [answer = answer, now_found] {
            if (const auto listener = answer.lock()) {
                (*listener)(now_found);
            }
        });
    }

    bool open() {
        const bool opened = voice->find_japanese();
        report(opened);
        return opened;
    }

    void look() {
        if (!found) {
            open();
        }
    }

    void say(const QString& text) {
        if (found.value_or(false) && voice->say(text)) {
            return;
        }
        if (open() && !voice->say(text)) {
            report(false);
        }
    }

    void silence() {
        if (!found) {
            open();
        } else if (*found && !voice->silence()) {
            report(false);
        }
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
        thread().call([](Worker& w) { w.look(); });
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
        thread().call([text = number_reading(number)](Worker& w) { w.say(text); });
    }
}

void NumberVoice::silence() {
    if (thread_ != nullptr) {
        thread_->call([](Worker& w) { w.silence(); });
    }
}

}  // namespace zantie
