// Voice tokens as SAPI keeps them: a category is a registry key whose Tokens subkey holds one key
// a voice, with the voice's Attributes (Language among them) below it. The category hands out
// every voice whatever attributes the caller asks for, as Wine's own does, so that the caller's
// own check of each voice's language is what a test tries.
#include <sperror.h>

#include <string>
#include <vector>

#include "tests/windows/sapi/com_object.h"
#include "tests/windows/sapi/sapi_standin.h"

namespace standin {

namespace {

// Hands TEXT out as SAPI does: a copy that the caller frees with CoTaskMemFree.
HRESULT hand_out(const std::wstring& text, LPWSTR* out) {
    if (out == nullptr) {
        return E_POINTER;
    }
    // The size counts the terminating null, which c_str() guarantees: "411" takes (3 + 1) * 2 = 8
    // bytes, and an empty text still gives the caller an allocated, empty string.
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    *out = static_cast<LPWSTR>(CoTaskMemAlloc(bytes));
    if (*out == nullptr) {
        return E_OUTOFMEMORY;
    }
    CopyMemory(*out, text.c_str(), bytes);
    return S_OK;
}

// A data key over a registry key, which it closes at the end; only reading is supported.
template <class Interface, class... Bases>
class RegistryKey : public ComObject<Interface, Bases...> {
  public:
    // Takes KEY over. Null stands for no open key, and the reading methods then answer
    // SPERR_NOT_FOUND.
    explicit RegistryKey(HKEY key) : key_(key) {}
    ~RegistryKey() override { close(); }

    // Asks the registry twice, first without a buffer for the size and then for the text. A null
    // NAME reads the key's default value. A value that is missing or not a REG_SZ counts as not
    // found.
    HRESULT STDMETHODCALLTYPE GetStringValue(LPCWSTR name, LPWSTR* value) override {
        if (value == nullptr) {
            return E_POINTER;
        }
        *value = nullptr;
        DWORD bytes = 0;
        if (key_ == nullptr || RegGetValueW(key_, nullptr, name, RRF_RT_REG_SZ, nullptr, nullptr,
                                            &bytes) != ERROR_SUCCESS) {
            return SPERR_NOT_FOUND;
        }
        // The size comes in bytes and includes the terminating null, so "411" makes a buffer of 8
        // / 2 = 4 characters.
        std::wstring text(bytes / sizeof(wchar_t), L'\0');
        if (RegGetValueW(key_, nullptr, name, RRF_RT_REG_SZ, nullptr, text.data(), &bytes) !=
            ERROR_SUCCESS) {
            return SPERR_NOT_FOUND;
        }
        // Drops the terminating null from the text's length, 4 back to 3 for "411"; otherwise the
        // string would carry it as a character of its own.
        text.resize(wcsnlen(text.c_str(), text.size()));
        return hand_out(text, value);
    }
    // The new object has a registry handle of its own, so it stays usable after this one is
    // released. Its single reference belongs to the caller.
    HRESULT STDMETHODCALLTYPE OpenKey(LPCWSTR name, ISpDataKey** key) override {
        if (key == nullptr) {
            return E_POINTER;
        }
        *key = nullptr;
        HKEY sub_key = nullptr;
        if (key_ == nullptr || RegOpenKeyExW(key_, name, 0, KEY_READ, &sub_key) != ERROR_SUCCESS) {
            return SPERR_NOT_FOUND;
        }
        *key = new RegistryKey<ISpDataKey>(sub_key);
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE SetData(LPCWSTR, ULONG, const BYTE*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetData(LPCWSTR, ULONG*, BYTE*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetStringValue(LPCWSTR, LPCWSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetDWORD(LPCWSTR, DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetDWORD(LPCWSTR, DWORD*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE CreateKey(LPCWSTR, ISpDataKey**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE DeleteKey(LPCWSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE DeleteValue(LPCWSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnumKeys(ULONG, LPWSTR*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnumValues(ULONG, LPWSTR*) override { return E_NOTIMPL; }

  protected:
    // Clearing the handle lets this run more than once: TokenCategory::SetId calls it before
    // opening another key, and the destructor calls it again at the end.
    void close() {
        if (key_ != nullptr) {
            RegCloseKey(key_);
            key_ = nullptr;
        }
    }

    // Owned, and null while no key is open. TokenCategory::SetId fills it in directly.
    HKEY key_;
};

// One voice: its registry key, read through the base class, and the id under which the category
// found it. Naming ISpDataKey as a further base makes QueryInterface answer to that id too.
class Token final : public RegistryKey<ISpObjectToken, ISpDataKey> {
  public:
    Token(std::wstring id, HKEY key) : RegistryKey(key), id_(std::move(id)) {}

    HRESULT STDMETHODCALLTYPE GetId(LPWSTR* id) override { return hand_out(id_, id); }

    HRESULT STDMETHODCALLTYPE SetId(LPCWSTR, LPCWSTR, WINBOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetCategory(ISpObjectTokenCategory**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown*, DWORD, REFIID, void**) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE GetStorageFileName(REFCLSID, LPCWSTR, LPCWSTR, ULONG,
                                                 LPWSTR*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE RemoveStorageFileName(REFCLSID, LPCWSTR, WINBOOL) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Remove(const CLSID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE IsUISupported(LPCWSTR, void*, ULONG, IUnknown*, WINBOOL*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE DisplayUI(HWND, LPCWSTR, LPCWSTR, void*, ULONG, IUnknown*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE MatchesAttributes(LPCWSTR, WINBOOL*) override { return E_NOTIMPL; }

  private:
    std::wstring id_;
};

// Hands out the tokens it holds, in order.
class TokenList final : public ComObject<IEnumSpObjectTokens> {
  public:
    // Takes over one reference to each token without calling AddRef; the destructor gives them
    // back.
    explicit TokenList(std::vector<ISpObjectToken*> tokens) : tokens_(std::move(tokens)) {}
    ~TokenList() override {
        for (ISpObjectToken* token : tokens_) {
            token->Release();
        }
    }

    // Continues where the last call stopped. With three tokens and COUNT 2, the first call gives
    // two and S_OK, the second gives one and S_FALSE, and a third gives none and S_FALSE.
    HRESULT STDMETHODCALLTYPE Next(ULONG count, ISpObjectToken** tokens, ULONG* fetched) override {
        if (tokens == nullptr) {
            return E_POINTER;
        }
        ULONG given = 0;
        for (; given < count && next_ < tokens_.size(); ++given, ++next_) {
            tokens[given] = tokens_[next_];
            // The caller gets a reference of its own, so a token outlives the list if the caller
            // keeps it.
            tokens[given]->AddRef();
        }
        if (fetched != nullptr) {
            *fetched = given;
        }
        return given == count ? S_OK : S_FALSE;
    }

    HRESULT STDMETHODCALLTYPE Skip(ULONG) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Reset() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Clone(IEnumSpObjectTokens**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Item(ULONG, ISpObjectToken**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetCount(ULONG*) override { return E_NOTIMPL; }

  private:
    std::vector<ISpObjectToken*> tokens_;
    std::size_t next_ = 0;
};

// Starts without a key, as the class factory passes no id: until SetId succeeds, EnumTokens gives
// an empty list.
class TokenCategory final : public RegistryKey<ISpObjectTokenCategory, ISpDataKey> {
  public:
    TokenCategory() : RegistryKey(nullptr) {}

    // ID is a registry key's path from its root, as SPCAT_VOICES names the voices'.
    HRESULT STDMETHODCALLTYPE SetId(LPCWSTR id, WINBOOL) override {
        // Each prefix ends in its backslash, so what follows it is the path relative to the root,
        // as RegOpenKeyExW wants it. The comparison is case-sensitive.
        static const std::pair<const wchar_t*, HKEY> roots[] = {
            {L"HKEY_LOCAL_MACHINE\\", HKEY_LOCAL_MACHINE},
            {L"HKEY_CURRENT_USER\\", HKEY_CURRENT_USER}};
        // Must come before the open below, which overwrites key_ and would leak the earlier
        // handle. An id that fails therefore also leaves the category without a key.
        close();
        const std::wstring path = id != nullptr ? id : L"";
        for (const auto& [prefix, root] : roots) {
            const std::wstring start = prefix;
            // A path shorter than the prefix just doesn't match. For HKEY_LOCAL_MACHINE\SOFTWARE
            // the prefix is 19 characters, and SOFTWARE is opened below that root.
            if (path.compare(0, start.size(), start) == 0 &&
                RegOpenKeyExW(root, path.c_str() + start.size(), 0, KEY_READ, &key_) ==
                    ERROR_SUCCESS) {
                id_ = path;
                return S_OK;
            }
        }
        key_ = nullptr;
        return SPERR_NOT_FOUND;
    }
    HRESULT STDMETHODCALLTYPE GetId(LPWSTR* id) override { return hand_out(id_, id); }
    HRESULT STDMETHODCALLTYPE EnumTokens(LPCWSTR, LPCWSTR, IEnumSpObjectTokens** list) override {
        if (list == nullptr) {
            return E_POINTER;
        }
        std::vector<ISpObjectToken*> tokens;
        HKEY folder = nullptr;
        // No key, or one without a Tokens subkey, is no error: the caller gets an empty list and
        // S_OK.
        if (key_ != nullptr &&
            RegOpenKeyExW(key_, L"Tokens", 0, KEY_READ, &folder) == ERROR_SUCCESS) {
            wchar_t name[256];
            DWORD length = 256;
            // LENGTH goes in as the buffer's size and comes back as the name's length, so it's
            // reset at each step; left at 4 after a four-letter name, it would make the next
            // longer name fail and end the loop early. A key name has at most 255 characters,
            // which fits with its null.
            for (DWORD index = 0; RegEnumKeyExW(folder, index, name, &length, nullptr, nullptr,
                                                nullptr, nullptr) == ERROR_SUCCESS;
                 ++index, length = 256) {
                HKEY key = nullptr;
                if (RegOpenKeyExW(folder, name, 0, KEY_READ, &key) == ERROR_SUCCESS) {
                    // The token takes over the key's handle, and the list takes over the token's
                    // first reference. A voice whose key can't be opened is left out.
                    tokens.push_back(new Token(id_ + L"\\Tokens\\" + name, key));
                }
            }
            // The tokens hold handles of their own, so they don't need the folder's.
            RegCloseKey(folder);
        }
        *list = new TokenList(std::move(tokens));
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE GetDataKey(SPDATAKEYLOCATION, ISpDataKey**) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE SetDefaultTokenId(LPCWSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetDefaultTokenId(LPWSTR*) override { return E_NOTIMPL; }

  private:
    std::wstring id_;
};

}  // namespace

ISpObjectTokenCategory* make_token_category() {
    return new TokenCategory;
}

}  // namespace standin
