#pragma once

#include "ui/accessibility/platform/screen_reader.h"
#include "ui/awake/platform/display_awake.h"
#include "ui/sound/roulette_sound.h"
#include "ui/voice/number_voice.h"

namespace zantie {

// What the caller asks of the system beyond its windows: the display kept awake, the draws'
// sound, the voice, and whether a screen reader runs. The program gives the platform's own; tests
// give stand-ins that record.
struct SystemServices {
    DisplayAwake& display;
    RouletteSound::OutputFactory make_sound_output;
    NumberVoice::VoiceFactory make_voice;
    ScreenReaderQuestion ask_screen_reader;
};

// The platform's own services, keeping the display awake through `display`.
SystemServices platform_services(DisplayAwake& display);

}  // namespace zantie
