#pragma once
// The stand-in's objects: COM's reference count, and the interfaces each one answers to.
#include <windows.h>

#include <atomic>

namespace standin {

// COM's interfaces have no virtual destructor, by design: an object ends itself in its Release,
// never deleted through an interface.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

// An object that is INTERFACE and each of its BASES (IUnknown aside), created with one
// reference; it deletes itself when the last one is released.
template <class Interface, class... Bases>
class ComObject : public Interface {
  public:
    ComObject() = default;
    ComObject(const ComObject&) = delete;
    ComObject& operator=(const ComObject&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** out) override {
        if (out == nullptr) {
            return E_POINTER;
        }
        if (id == __uuidof(IUnknown) || id == __uuidof(Interface) ||
            ((id == __uuidof(Bases)) || ...)) {
            *out = static_cast<Interface*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --references_;
        if (left == 0) {
            delete this;
        }
        return left;
    }

  protected:
    virtual ~ComObject() = default;

  private:
    std::atomic<ULONG> references_{1};
};

#pragma GCC diagnostic pop

}  // namespace standin
