#pragma once

#include <QString>
#include <QWidget>
#include <memory>

namespace zantie {

// Keeps the display on: no blanking, no screen saver and no idle sleep, through the desktop's
// own routes. Asking never waits for the desktop; destroying the object lets go of any hold.
class DisplayAwake {
  public:
    virtual ~DisplayAwake() = default;
    virtual void set_held(bool held) = 0;
};

// What the desktop shows where it lists who keeps the machine awake.
inline QString display_awake_reason() {
    return QStringLiteral("ビンゴの抽選中");
}

// The routes of this platform, for the caller's main window `window`, which must outlive it.
std::unique_ptr<DisplayAwake> make_display_awake(QWidget& window);

}  // namespace zantie
