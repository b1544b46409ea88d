// On Windows, SAPI 5 with a voice whose language is Japanese (LCID 411), as Japanese Windows ships
// them. Nothing is shipped with the caller: without such a voice it speaks no other language.
#include <qt_windows.h>
// The SAPI class and interface ids are defined in this one file.
#include <initguid.h>
// after windows.h, whose types it uses
#include <sapi.h>

#include <QStringList>
#include <algorithm>

#include "ui/voice/platform/speech_voice.h"

namespace zantie {

namespace {

// Releases a COM interface at the end of its scope.
template <class Interface>
class Held {
  public:
    Held() = default;
    ~Held() {
        if (pointer_ != nullptr) {
            pointer_->Release();
        }
    }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;

    Interface* operator->() const { return pointer_; }
    Interface** out() { return &pointer_; }
    void** out_void() { return reinterpret_cast<void**>(&pointer_); }
    Interface* get() const { return pointer_; }

  private:
    Interface* pointer_ = nullptr;
};

// Whether a voice token's languages (hex LCIDs, "411" or "411;9") include Japanese. Asked of the
// token itself: Wine's category hands out every voice, whatever language the query names.
bool speaks_japanese(ISpObjectToken& token) {
    Held<ISpDataKey> attributes;
    LPWSTR languages = nullptr;
    if (FAILED(token.OpenKey(L"Attributes", attributes.out())) ||
        FAILED(attributes->GetStringValue(L"Language", &languages)) || languages == nullptr) {
        return false;
    }
    const QStringList codes = QString::fromWCharArray(languages).split(u';');
    CoTaskMemFree(languages);
    return std::any_of(codes.begin(), codes.end(), [](const QString& code) {
        bool hex = false;
        return code.trimmed().toUInt(&hex, 16) == 0x411 && hex;
    });
}

// The first voice token that speaks Japanese, or null.
ISpObjectToken* japanese_token(IEnumSpObjectTokens& tokens) {
    for (;;) {
        ISpObjectToken* token = nullptr;
        if (tokens.Next(1, &token, nullptr) != S_OK || token == nullptr) {
            return nullptr;
        }
        if (speaks_japanese(*token)) {
            return token;
        }
        token->Release();
    }
}

class SapiVoice final : public SpeechVoice {
  public:
    SapiVoice() = default;
    // Destroyed on the thread that used it, which entered COM here.
    ~SapiVoice() override {
        voice_.reset();
        if (com_entered_) {
            CoUninitialize();
        }
    }
    SapiVoice(const SapiVoice&) = delete;
    SapiVoice& operator=(const SapiVoice&) = delete;

    // Looked for anew each time: a voice made for a device that has gone (a projector's HDMI
    // audio unplugged) stays silent, where a new one takes the default output as it is now.
    bool find_japanese() override {
        voice_.reset();
        if (!com_entered_) {
            com_entered_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED));
        }
        Held<ISpObjectTokenCategory> category;
        Held<IEnumSpObjectTokens> tokens;
        Held<ISpObjectToken> token;
        auto voice = std::make_unique<Held<ISpVoice>>();
        const bool found =
            SUCCEEDED(CoCreateInstance(CLSID_SpObjectTokenCategory, nullptr, CLSCTX_ALL,
                                       IID_ISpObjectTokenCategory, category.out_void())) &&
            SUCCEEDED(category->SetId(SPCAT_VOICES, FALSE)) &&
            SUCCEEDED(category->EnumTokens(L"Language=411", nullptr, tokens.out())) &&
            (*token.out() = japanese_token(*tokens.get())) != nullptr &&
            SUCCEEDED(CoCreateInstance(CLSID_SpVoice, nullptr, CLSCTX_ALL, IID_ISpVoice,
                                       voice->out_void())) &&
            SUCCEEDED((*voice)->SetVoice(token.get()));
        if (found) {
            voice_ = std::move(voice);
        }
        return found;
    }

    bool say(const QString& text) override {
        return SUCCEEDED((*voice_)->Speak(reinterpret_cast<LPCWSTR>(text.utf16()),
                                          SPF_ASYNC | SPF_PURGEBEFORESPEAK | SPF_IS_NOT_XML,
                                          nullptr));
    }

    bool silence() override {
        return SUCCEEDED((*voice_)->Speak(nullptr, SPF_PURGEBEFORESPEAK, nullptr));
    }

  private:
    bool com_entered_ = false;
    std::unique_ptr<Held<ISpVoice>> voice_;
};

}  // namespace

std::unique_ptr<SpeechVoice> make_speech_voice() {
    return std::make_unique<SapiVoice>();
}

}  // namespace zantie
