// A stand-in for Windows' sapi.dll, for the tests only: Wine's own has no working voice. It makes
// the token category and the voice that the caller creates; see tokens.cpp and voice.cpp.
#include <windows.h>

// The SAPI class ids are defined in this one file.
#include <initguid.h>
// after windows.h, whose types it uses
#include <sapi.h>

#include "tests/windows/sapi/com_object.h"
#include "tests/windows/sapi/sapi_standin.h"

namespace {

// The factory of one class; COM asks the library for it by the class's id.
class Factory final : public standin::ComObject<IClassFactory> {
  public:
    explicit Factory(IUnknown* (*make)()) : make_(make) {}

    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID id, void** out) override {
        if (out == nullptr) {
            return E_POINTER;
        }
        *out = nullptr;
        if (outer != nullptr) {
            return CLASS_E_NOAGGREGATION;
        }
        IUnknown* object = make_();
        const HRESULT result = object->QueryInterface(id, out);
        object->Release();
        return result;
    }
    HRESULT STDMETHODCALLTYPE LockServer(WINBOOL) override { return S_OK; }

  private:
    IUnknown* (*make_)();
};

IUnknown* make_token_category() {
    return standin::make_token_category();
}
IUnknown* make_voice() {
    return standin::make_voice();
}

}  // namespace

extern "C" {

__declspec(dllexport) HRESULT WINAPI DllGetClassObject(REFCLSID class_id, REFIID id, void** out) {
    if (out == nullptr) {
        return E_POINTER;
    }
    *out = nullptr;
    IUnknown* (*make)() = class_id == CLSID_SpObjectTokenCategory ? make_token_category
                          : class_id == CLSID_SpVoice             ? make_voice
                                                                  : nullptr;
    if (make == nullptr) {
        return CLASS_E_CLASSNOTAVAILABLE;
    }
    auto* factory = new Factory(make);
    const HRESULT result = factory->QueryInterface(id, out);
    factory->Release();
    return result;
}

// Its objects may outlive any count this library could keep: it stays loaded.
__declspec(dllexport) HRESULT WINAPI DllCanUnloadNow() {
    return S_FALSE;
}

}  // extern "C"
