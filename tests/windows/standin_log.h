#pragma once
// What the tests' stand-ins for Windows' own libraries share: each writes down what the caller
// asks of it, one line a call, in a UTF-8 file that an environment variable names.
#include <windows.h>

#include <string>

namespace standin {

// The value of an environment variable, or empty.
std::wstring environment(const wchar_t* name);

std::string utf8(const std::wstring& text);

// Appends LINE and a line break to the file that the environment variable PATH_VARIABLE names;
// nothing where it names none. The file is opened for each line, so that a test reads every line
// as soon as it is written.
void log_line(const wchar_t* path_variable, const std::string& line);

}  // namespace standin
