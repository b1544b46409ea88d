// The platform's sound device behind a thread of its own: a slow, hung or missing sound system
// costs the caller its sound and nothing else.
#include <memory>

#include "ui/latest_call_thread.h"
#include "ui/platform/sound_output.h"
#include "ui/platform/sound_player.h"

namespace zantie {

namespace {

class ThreadedSoundOutput final : public SoundOutput {
  public:
    ThreadedSoundOutput()
        : thread_(QStringLiteral("sound"), make_sound_player(),
                  [](SoundPlayer& player) { player.close(); }) {}

    void play(std::shared_ptr<const SoundClip> clip) override {
        thread_.call([clip = std::move(clip)](SoundPlayer& player) { player.play(clip); });
    }

  private:
    LatestCallThread<SoundPlayer> thread_;
};

}  // namespace

std::unique_ptr<SoundOutput> make_sound_output() {
    return std::make_unique<ThreadedSoundOutput>();
}

}  // namespace zantie
