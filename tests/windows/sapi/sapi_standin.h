#pragma once
// The two objects of SAPI 5 that the caller creates, as this stand-in makes them.
#include <windows.h>

#include <sapi.h>

namespace standin {

// The category of voice tokens: the voices a Japanese Windows keeps in its registry, under
// HKLM\SOFTWARE\Microsoft\Speech\Voices\Tokens, where a test writes its own.
ISpObjectTokenCategory* make_token_category();

// A voice that says nothing and writes down each call the caller makes of it.
ISpVoice* make_voice();

}  // namespace standin
