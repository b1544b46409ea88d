// A stand-in for Windows' UIAutomationCore.dll, for the tests only: it tells the caller that a
// screen reader listens, and writes down what the caller hands to UI Automation, one line each,
// in the UTF-8 file that ZANTIE_UIA_LOG names. Wine's own UIAutomationCore carries no event from
// one process to another, so no real screen reader could hear the caller there.
//
//   notification <kind> <processing> "<text>" from <control type> "<name>"
//   event <event id> from <control type> "<name>"
//   property <property id> from <control type> "<name>"
//   tree <depth> <control type> "<name>" [on|off|toggle?] [focused] [disabled]    (for each
//       request of a window's elements; on, off or toggle?: a toggle's state, toggle? when neither
//       or unread)
//
// ZANTIE_UIA_LISTENING=0 makes it say that no one listens.
#include <windows.h>

#include <oleauto.h>
#include <uiautomationcore.h>

#include <string>

#include "tests/windows/standin_log.h"

namespace {

// UI Automation's numbers for what the log names.
constexpr PROPERTYID CONTROL_TYPE = 30003;
constexpr PROPERTYID NAME = 30005;
constexpr PROPERTYID HAS_KEYBOARD_FOCUS = 30008;
constexpr PROPERTYID IS_ENABLED = 30010;
constexpr PATTERNID TOGGLE_PATTERN = 10015;

// The Toggle pattern's provider, which MinGW's headers do not declare: COM's C binding of it.
const IID toggle_provider_id = {
    0x56d00bd0, 0xc4f4, 0x433c, {0xa8, 0x36, 0x1a, 0x52, 0xa5, 0x7e, 0x08, 0x92}};
struct ToggleProvider;
struct ToggleProviderMethods {
    HRESULT(STDMETHODCALLTYPE* QueryInterface)(ToggleProvider*, REFIID, void**);
    ULONG(STDMETHODCALLTYPE* AddRef)(ToggleProvider*);
    ULONG(STDMETHODCALLTYPE* Release)(ToggleProvider*);
    HRESULT(STDMETHODCALLTYPE* Toggle)(ToggleProvider*);
    HRESULT(STDMETHODCALLTYPE* get_ToggleState)(ToggleProvider*, int*);
};
struct ToggleProvider {
    const ToggleProviderMethods* methods;
};

void log_line(const std::string& line) {
    standin::log_line(L"ZANTIE_UIA_LOG", line);
}

std::string quoted(BSTR text) {
    std::string out(1, '"');
    out += standin::utf8(text != nullptr ? std::wstring(text, SysStringLen(text)) : std::wstring());
    out += '"';
    return out;
}

// "<control type> "<name>"" of an element, as its provider gives them.
std::string describe(IRawElementProviderSimple* element) {
    if (element == nullptr) {
        return "nothing";
    }
    VARIANT type;
    VARIANT name;
    VariantInit(&type);
    VariantInit(&name);
    element->GetPropertyValue(CONTROL_TYPE, &type);
    element->GetPropertyValue(NAME, &name);
    std::string text = std::to_string(type.vt == VT_I4 ? type.lVal : 0) + " " +
                       quoted(name.vt == VT_BSTR ? name.bstrVal : nullptr);
    VariantClear(&type);
    VariantClear(&name);
    return text;
}

// A true-or-false property of an element: 1 or 0, or -1 where it gives none.
int boolean_property(IRawElementProviderSimple* element, PROPERTYID property) {
    VARIANT value;
    VariantInit(&value);
    element->GetPropertyValue(property, &value);
    const int answer = value.vt != VT_BOOL ? -1 : value.boolVal != VARIANT_FALSE ? 1 : 0;
    VariantClear(&value);
    return answer;
}

// " on", " off" or " toggle?" for an element with a toggle, such as a check item; nothing for
// others.
std::string toggle_state(IRawElementProviderSimple* element) {
    IUnknown* pattern = nullptr;
    if (FAILED(element->GetPatternProvider(TOGGLE_PATTERN, &pattern)) || pattern == nullptr) {
        return {};
    }
    ToggleProvider* toggle = nullptr;
    int state = -1;
    if (SUCCEEDED(pattern->QueryInterface(toggle_provider_id, reinterpret_cast<void**>(&toggle)))) {
        toggle->methods->get_ToggleState(toggle, &state);
        toggle->methods->Release(toggle);
    }
    pattern->Release();
    return state == 1 ? " on" : state == 0 ? " off" : " toggle?";
}

void log_tree(IRawElementProviderFragment* fragment, int depth) {
    IRawElementProviderSimple* element = nullptr;
    if (FAILED(fragment->QueryInterface(__uuidof(IRawElementProviderSimple),
                                        reinterpret_cast<void**>(&element)))) {
        return;
    }
    log_line("tree " + std::to_string(depth) + " " + describe(element) + toggle_state(element) +
             (boolean_property(element, HAS_KEYBOARD_FOCUS) == 1 ? " focused" : "") +
             // An element that says nothing of it is enabled, as UI Automation takes it.
             (boolean_property(element, IS_ENABLED) == 0 ? " disabled" : ""));
    element->Release();
    IRawElementProviderFragment* child = nullptr;
    fragment->Navigate(NavigateDirection_FirstChild, &child);
    while (child != nullptr) {
        log_tree(child, depth + 1);
        IRawElementProviderFragment* next = nullptr;
        child->Navigate(NavigateDirection_NextSibling, &next);
        child->Release();
        child = next;
    }
}

}  // namespace

extern "C" {

__declspec(dllexport) BOOL WINAPI UiaClientsAreListening() {
    return standin::environment(L"ZANTIE_UIA_LISTENING") != L"0";
}

__declspec(dllexport) LRESULT WINAPI
    UiaReturnRawElementProvider(HWND /*window*/, WPARAM /*w_param*/, LPARAM /*l_param*/,
                                IRawElementProviderSimple* element) {
    IRawElementProviderFragment* root = nullptr;
    if (element != nullptr &&
        SUCCEEDED(element->QueryInterface(__uuidof(IRawElementProviderFragment),
                                          reinterpret_cast<void**>(&root)))) {
        log_tree(root, 0);
        root->Release();
    }
    return 0;
}

__declspec(dllexport) HRESULT WINAPI
    UiaHostProviderFromHwnd(HWND /*window*/, IRawElementProviderSimple** provider) {
    if (provider == nullptr) {
        return E_INVALIDARG;
    }
    *provider = nullptr;
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI
    UiaRaiseAutomationEvent(IRawElementProviderSimple* element, EVENTID event) {
    log_line("event " + std::to_string(event) + " from " + describe(element));
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI
    UiaRaiseAutomationPropertyChangedEvent(IRawElementProviderSimple* element, PROPERTYID property,
                                           VARIANT /*old_value*/, VARIANT /*new_value*/) {
    log_line("property " + std::to_string(property) + " from " + describe(element));
    return S_OK;
}

// The enums of Windows 10's notifications are not in MinGW's headers: plain numbers here.
__declspec(dllexport) HRESULT WINAPI
    UiaRaiseNotificationEvent(IRawElementProviderSimple* element, int kind, int processing,
                              BSTR text, BSTR /*activity*/) {
    log_line("notification " + std::to_string(kind) + " " + std::to_string(processing) + " " +
             quoted(text) + " from " + describe(element));
    return S_OK;
}

}  // extern "C"
