// A voice that writes down, in the file ZANTIE_SAPI_LOG names, the voice the caller chooses and
// each Speak, with the milliseconds of Windows' tick count when it came:
//   voice "<token id>"
//   speak <milliseconds> <flags in hex> "<text>"     or, for a Speak of no text (a purge),
//   speak <milliseconds> <flags in hex> nothing
// While the file ZANTIE_SAPI_FAIL names exists, the next Speak of a text fails, as one does whose
// sound device has gone, and takes the file away; it is written down as
//   failed <milliseconds> <flags in hex> "<text>"
#include <string>

#include "tests/windows/sapi/com_object.h"
#include "tests/windows/sapi/sapi_standin.h"
#include "tests/windows/standin_log.h"

namespace standin {

namespace {

void log_call(const std::string& line) {
    log_line(L"ZANTIE_SAPI_LOG", line);
}

std::string quoted(const wchar_t* text) {
    std::string out(1, '"');
    out += utf8(text);
    out += '"';
    return out;
}

// Whether the test asks for a failure now; asked once, the failure is used up.
bool fail_once() {
    const std::wstring marker = environment(L"ZANTIE_SAPI_FAIL");
    return !marker.empty() && DeleteFileW(marker.c_str()) != 0;
}

class Voice final : public ComObject<ISpVoice, ISpEventSource, ISpNotifySource> {
  public:
    HRESULT STDMETHODCALLTYPE SetVoice(ISpObjectToken* token) override {
        LPWSTR id = nullptr;
        if (token == nullptr || FAILED(token->GetId(&id))) {
            return E_INVALIDARG;
        }
        log_call("voice " + quoted(id));
        CoTaskMemFree(id);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Speak(LPCWSTR text, DWORD flags, ULONG* stream) override {
        const bool fails = text != nullptr && fail_once();
        char start[64];
        wsprintfA(start, "%s %I64u 0x%lx ", fails ? "failed" : "speak", GetTickCount64(), flags);
        log_call(start + (text != nullptr ? quoted(text) : std::string("nothing")));
        if (fails) {
            return E_FAIL;
        }
        if (stream != nullptr) {
            *stream = ++streams_;
        }
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE SetNotifySink(ISpNotifySink*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetNotifyWindowMessage(HWND, UINT, WPARAM, LPARAM) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE SetNotifyCallbackFunction(SPNOTIFYCALLBACK*, WPARAM,
                                                        LPARAM) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE SetNotifyCallbackInterface(ISpNotifyCallback*, WPARAM,
                                                         LPARAM) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE SetNotifyWin32Event() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE WaitForNotifyEvent(DWORD) override { return E_NOTIMPL; }
    HANDLE STDMETHODCALLTYPE GetNotifyEventHandle() override { return nullptr; }
    HRESULT STDMETHODCALLTYPE SetInterest(ULONGLONG, ULONGLONG) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetEvents(ULONG, SPEVENT*, ULONG*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetInfo(SPEVENTSOURCEINFO*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetOutput(IUnknown*, WINBOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetOutputObjectToken(ISpObjectToken**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetOutputStream(ISpStreamFormat**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Pause() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Resume() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetVoice(ISpObjectToken**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SpeakStream(IStream*, DWORD, ULONG*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetStatus(SPVOICESTATUS*, LPWSTR*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Skip(LPCWSTR, LONG, ULONG*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetPriority(SPVPRIORITY) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetPriority(SPVPRIORITY*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetAlertBoundary(SPEVENTENUM) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetAlertBoundary(SPEVENTENUM*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetRate(LONG) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetRate(LONG*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetVolume(USHORT) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetVolume(USHORT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE WaitUntilDone(ULONG) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetSyncSpeakTimeout(ULONG) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetSyncSpeakTimeout(ULONG*) override { return E_NOTIMPL; }
    HANDLE STDMETHODCALLTYPE SpeakCompleteEvent() override { return nullptr; }
    HRESULT STDMETHODCALLTYPE IsUISupported(LPCWSTR, void*, ULONG, WINBOOL*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE DisplayUI(HWND, LPCWSTR, LPCWSTR, void*, ULONG) override {
        return E_NOTIMPL;
    }

  private:
    std::atomic<ULONG> streams_{0};
};

}  // namespace

ISpVoice* make_voice() {
    return new Voice;
}

}  // namespace standin
