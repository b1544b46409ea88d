// On Linux, speech-dispatcher: the service every Linux desktop and its screen reader speak
// through. Whichever of its output modules has a Japanese voice speaks for the caller.
#include <pthread.h>
#include <speech-dispatcher/libspeechd.h>

#include <csignal>

#include <QByteArray>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>

#include "ui/voice/platform/speech_voice.h"

namespace zantie {

namespace {

struct ModuleVoice {
    std::string module;
    std::string voice;
};

bool is_japanese(const std::string& language) {
    return language == "ja" || language.rfind("ja-", 0) == 0 || language.rfind("ja_", 0) == 0;
}

class SpeechDispatcherVoice final : public SpeechVoice {
  public:
    SpeechDispatcherVoice() = default;
    ~SpeechDispatcherVoice() override { close(); }
    SpeechDispatcherVoice(const SpeechDispatcherVoice&) = delete;
    SpeechDispatcherVoice& operator=(const SpeechDispatcherVoice&) = delete;

    // The service's address comes from SPEECHD_ADDRESS, or is the desktop's default, where the
    // library starts the service when none runs, as for a screen reader.
    bool find_japanese() override {
        ignore_broken_connections();
        close();
        char* error = nullptr;
        connection_ =
            spd_open2("zantie-bingo", "numbers", nullptr, SPD_MODE_SINGLE, nullptr, 1, &error);
        std::free(error);
        if (connection_ == nullptr) {
            return false;
        }
        const std::optional<ModuleVoice> found = japanese_voice();
        if (!found || spd_set_output_module(connection_, found->module.c_str()) != 0 ||
            spd_set_language(connection_, "ja") != 0 ||
            spd_set_synthesis_voice(connection_, found->voice.c_str()) != 0) {
            close();
            return false;
        }
        return true;
    }

    // A message, as a screen reader's own words are: neither cuts the other short, so a host who
    // has both on hears both (text would be dropped for whatever the screen reader says next).
    // No cancel first: the service may drop the message that follows a cancel at once, and the
    // draw's start has silenced the voice already.
    bool say(const QString& text) override {
        return spd_say(connection_, SPD_MESSAGE, text.toUtf8().constData()) >= 0;
    }

    bool silence() override { return spd_cancel(connection_) == 0; }

  private:
    // libspeechd writes to its socket plainly: once the service has gone (stopped, restarted,
    // killed), a write raises SIGPIPE, which would end the whole caller. Held back on this thread,
    // the only one that talks to the service, the write fails instead and the call says so.
    static void ignore_broken_connections() {
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
    }

    void close() {
        if (connection_ != nullptr) {
            spd_close(connection_);
            connection_ = nullptr;
        }
    }

    // The first module, in the service's order, with a voice whose language is Japanese.
    std::optional<ModuleVoice> japanese_voice() {
        std::optional<ModuleVoice> found;
        char** modules = spd_list_modules(connection_);
        for (char** module = modules; module != nullptr && *module != nullptr && !found; ++module) {
            if (spd_set_output_module(connection_, *module) == 0) {
                if (std::optional<std::string> voice = module_japanese_voice()) {
                    found = ModuleVoice{*module, *std::move(voice)};
                }
            }
        }
        if (modules != nullptr) {
            free_spd_modules(modules);
        }
        return found;
    }

    // The current module's first Japanese voice. Read from the service's own reply, one voice a
    // line ("249-NAME<TAB>LANGUAGE<TAB>VARIANT"): espeak-ng lists some 13 000 voices, which the
    // library's own list takes a second longer to build, while the first number may be settling.
    std::optional<std::string> module_japanese_voice() {
        char* reply = nullptr;
        if (spd_execute_command_with_reply(connection_, "LIST SYNTHESIS_VOICES", &reply) != 0 ||
            reply == nullptr) {
            std::free(reply);
            return std::nullopt;
        }
        std::optional<std::string> found;
        std::istringstream lines(reply);
        std::free(reply);
        for (std::string line; !found && std::getline(lines, line);) {
            if (line.rfind("249-", 0) != 0) {
                continue;
            }
            std::istringstream fields(line.substr(4));
            std::string name;
            std::string language;
            if (std::getline(fields, name, '\t') && std::getline(fields, language, '\t') &&
                is_japanese(language)) {
                found = name;
            }
        }
        return found;
    }

    SPDConnection* connection_ = nullptr;
};

}  // namespace

std::unique_ptr<SpeechVoice> make_speech_voice() {
    return std::make_unique<SpeechDispatcherVoice>();
}

}  // namespace zantie
