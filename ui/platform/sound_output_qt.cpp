// On Linux, Qt Multimedia's audio sink (PulseAudio, or PipeWire's PulseAudio server), fed the
// whole clip at once. Opening a sink talks to the server, which may hang: every call to it runs on
// a thread of its own, and the GUI thread only hands clips over.
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QByteArray>
#include <QDeadlineTimer>
#include <QMediaDevices>
#include <QThread>
#include <atomic>
#include <cstdio>
#include <memory>

#include "ui/draw_sound.h"
#include "ui/platform/sound_output.h"

namespace zantie {

namespace {

// Qt Multimedia's PulseAudio engine reports a missing server in English on every attempt; the
// caller says it once, itself.
QtMessageHandler qt_handler = nullptr;

void without_pulse_audio_reports(QtMsgType type, const QMessageLogContext& context,
                                 const QString& message) {
    if (!message.startsWith(QLatin1String("PulseAudioService:"))) {
        qt_handler(type, context, message);
    }
}

// Lives on the sound thread.
class Player {
  public:
    void play(const SoundClip& clip) {
        if (sink_ == nullptr && !open()) {
            return;
        }
        const QByteArray bytes(reinterpret_cast<const char*>(clip.data()),
                               static_cast<qsizetype>(clip.size() * sizeof(clip.front())));
        sink_->stop();
        sink_->setBufferSize(bytes.size());  // so the whole clip is taken at once
        QIODevice* device = sink_->start();
        if (device == nullptr || sink_->error() != QAudio::NoError ||
            device->write(bytes) != bytes.size()) {
            failed();
        }
    }

    void close() { sink_.reset(); }

  private:
    bool open() {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull()) {
            failed();
            return false;
        }
        QAudioFormat format;
        format.setSampleRate(SOUND_RATE);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        sink_ = std::make_unique<QAudioSink>(device, format);
        return true;
    }

    // The next clip tries afresh, so a server that comes back is used again.
    void failed() {
        sink_.reset();
        if (!reported_) {
            reported_ = true;
            std::fputs("zantie-bingo: 効果音を鳴らせません（音声の出力先がありません）\n", stderr);
        }
    }

    std::unique_ptr<QAudioSink> sink_;
    bool reported_ = false;
};

// What the GUI thread and the sound thread share, kept alive by whichever still needs it.
struct SoundThreadState {
    Player player;               // used on the sound thread only
    std::atomic<int> latest{0};  // the turn of the latest clip handed over
};

class QtSoundOutput final : public SoundOutput {
  public:
    QtSoundOutput() {
        if (qt_handler == nullptr) {
            qt_handler = qInstallMessageHandler(without_pulse_audio_reports);
        }
        thread_->setObjectName(QStringLiteral("sound"));
        context_->moveToThread(thread_);
        thread_->start();
    }

    // A thread stuck in a hung server cannot be joined: it is left to the process's end.
    ~QtSoundOutput() override {
        QMetaObject::invokeMethod(context_, [state = state_] { state->player.close(); });
        thread_->quit();
        if (thread_->wait(QDeadlineTimer(1000))) {
            delete context_;
            delete thread_;
        }
    }
    QtSoundOutput(const QtSoundOutput&) = delete;
    QtSoundOutput& operator=(const QtSoundOutput&) = delete;

    void play(std::shared_ptr<const SoundClip> clip) override {
        const int turn = ++state_->latest;
        QMetaObject::invokeMethod(context_, [state = state_, turn, clip = std::move(clip)] {
            // Clips queued behind a hung server: only the latest still means anything.
            if (turn == state->latest) {
                state->player.play(*clip);
            }
        });
    }

  private:
    QThread* thread_ = new QThread;
    QObject* context_ = new QObject;  // the sound thread's calls run in its context
    std::shared_ptr<SoundThreadState> state_ = std::make_shared<SoundThreadState>();
};

}  // namespace

std::unique_ptr<SoundOutput> make_sound_output() {
    return std::make_unique<QtSoundOutput>();
}

}  // namespace zantie
