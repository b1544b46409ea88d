// On Windows, the system's own waveOut, fed the whole clip at once; a new clip stops the one
// playing. Its calls wait for the audio system (an endpoint that changes, a Bluetooth speaker that
// goes away, Wine's driver for its server), so they run on the sound thread like any player's. The
// device is opened at the first clip, and again after a failure, so a device plugged in later is
// used from the next clip on.
#include <qt_windows.h>
// after windows.h, whose types it uses
#include <mmsystem.h>

#include <cstdio>

#include "ui/sound/platform/sound_device.h"
#include "ui/sound/sound_clip.h"

namespace zantie {

namespace {

class WavePlayer final : public SoundDevice {
  public:
    WavePlayer() = default;
    ~WavePlayer() override { close(); }
    WavePlayer(const WavePlayer&) = delete;
    WavePlayer& operator=(const WavePlayer&) = delete;

    void play(std::shared_ptr<const SoundClip> clip) override {
        if (device_ == nullptr && !open()) {
            return;
        }
        stop();
        clip_ = std::move(clip);
        header_ = {};
        // waveOut only reads the buffer, though its header takes a writable pointer.
        header_.lpData = const_cast<char*>(reinterpret_cast<const char*>(clip_->data()));
        header_.dwBufferLength = static_cast<DWORD>(clip_->size() * sizeof(clip_->front()));
        if (waveOutPrepareHeader(device_, &header_, sizeof(header_)) != MMSYSERR_NOERROR) {
            failed();
            return;
        }
        prepared_ = true;
        if (waveOutWrite(device_, &header_, sizeof(header_)) != MMSYSERR_NOERROR) {
            failed();
        }
    }

    void close() override {
        if (device_ != nullptr) {
            stop();
            waveOutClose(device_);
            device_ = nullptr;
        }
    }

  private:
    bool open() {
        WAVEFORMATEX format{};
        format.wFormatTag = WAVE_FORMAT_PCM;
        format.nChannels = 1;
        format.nSamplesPerSec = SOUND_RATE;
        format.wBitsPerSample = 16;
        format.nBlockAlign = 2;
        format.nAvgBytesPerSec = SOUND_RATE * 2;
        if (waveOutOpen(&device_, WAVE_MAPPER, &format, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR) {
            device_ = nullptr;
            failed();
            return false;
        }
        return true;
    }

    // Ends the clip playing, if any, and gives its buffer back.
    void stop() {
        waveOutReset(device_);
        if (prepared_) {
            waveOutUnprepareHeader(device_, &header_, sizeof(header_));
            prepared_ = false;
        }
    }

    void failed() {
        close();
        if (!reported_) {
            reported_ = true;
            std::fputs("zantie-bingo: 効果音を鳴らせません（音声の出力先がありません）\n", stderr);
        }
    }

    HWAVEOUT device_ = nullptr;
    WAVEHDR header_{};
    bool prepared_ = false;
    std::shared_ptr<const SoundClip> clip_;  // the buffer waveOut plays from
    bool reported_ = false;
};

}  // namespace

std::unique_ptr<SoundDevice> make_sound_device() {
    return std::make_unique<WavePlayer>();
}

}  // namespace zantie
