// Zantie Bingo: a caller for 75-ball bingo.
#include <QWidget>
#include <memory>

#include "app/bingo_app.h"
#include "app/platform/desktop_font.h"
#include "app/platform/window_system.h"
#include "app/qt_texts.h"
#include "draw/random_source.h"
#include "ui/key_hook_application.h"
#include "ui/message_boxes.h"
#include "ui/platform/display_awake.h"
#include "ui/platform/screen_reader.h"
#include "ui/platform/sound_output.h"
#include "ui/platform/speech_voice.h"
#include "ui/scheduler.h"

int main(int argc, char** argv) {
    zantie::choose_window_system();
    zantie::KeyHookApplication application(argc, argv);
    zantie::use_desktop_japanese_font(application);
    zantie::use_qt_japanese_texts(application);
    QWidget root;
    zantie::RandomSource random = zantie::RandomSource::unpredictable();
    zantie::TimerScheduler scheduler;
    zantie::ModalMessageBoxes boxes;
    const std::unique_ptr<zantie::DisplayAwake> display = zantie::make_display_awake(root);
    const zantie::VoiceServices voice{zantie::make_speech_voice,
                                      zantie::ask_whether_screen_reader_runs};
    zantie::BingoApp app(root, random, scheduler, boxes, *display, zantie::make_sound_output,
                         voice);
    root.show();
    return zantie::KeyHookApplication::exec();
}
