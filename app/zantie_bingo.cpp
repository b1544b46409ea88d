// Zantie Bingo: a caller for 75-ball bingo.
#include <QWidget>
#include <memory>

#include "app/bingo_app.h"
#include "app/platform/desktop_font.h"
#include "app/platform/window_system.h"
#include "app/qt_texts.h"
#include "app/system_services.h"
#include "draw/random_source.h"
#include "ui/awake/platform/display_awake.h"
#include "ui/game/scheduler.h"
#include "ui/keys/key_hook_application.h"
#include "ui/window/message_boxes.h"

int main(int argc, char** argv) {
    zantie::choose_window_system();
    zantie::KeyHookApplication application(argc, argv);
    zantie::use_desktop_japanese_font(application);
    // The result is ignored: without a catalogue the program still starts, with Qt's texts in
    // English.
    zantie::use_qt_japanese_texts(application);
    QWidget root;
    zantie::RandomSource random = zantie::RandomSource::unpredictable();
    zantie::TimerScheduler scheduler;
    zantie::ModalMessageBoxes boxes;
    const std::unique_ptr<zantie::DisplayAwake> display = zantie::make_display_awake(root);
    // Locals are destroyed in reverse order, so declaring the app last makes it go before the
    // root, scheduler and services it refers to.
    zantie::BingoApp app(root, random, scheduler, boxes, zantie::platform_services(*display));
    root.show();
    // The voice search queued by the app's constructor waits for this event loop.
    return zantie::KeyHookApplication::exec();
}
