#pragma once
// The error of wrong content: it names the file and line, and the program that loads the content stops with it.

#include <stdexcept>
#include <string>

class ContentError : public std::runtime_error {
public:
    ContentError(const std::string& file, int line, const std::string& message)
        : std::runtime_error(file + ":" + std::to_string(line) + ": " + message), file_(file), line_(line) {}

    const std::string& file() const { return file_; }
    int line() const { return line_; }

private:
    std::string file_;
    int line_;
};
