/*
 * Joins a borrowed display to three functions passed uncalled, so their user decides when each
 * runs.
 */
#include "app/system_services.h"

#include "ui/sound/non_blocking_sound_output.h"
#include "ui/voice/platform/speech_voice.h"

namespace zantie {

SystemServices platform_services(DisplayAwake& display) {
    return {display, make_non_blocking_sound_output, make_speech_voice,
            ask_whether_screen_reader_runs};
}

}  // namespace zantie
