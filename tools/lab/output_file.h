#pragma once
// The files and streams a run of the lab writes, whole or not at all: a
// result file goes to a temporary file in its own folder and is renamed over
// the name only once all of it was written and flushed, so a full disk or a
// vanished folder leaves no cut-off file, and an existing file stays as it
// was. Every failed write, standard output included, ends the run.

#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tp::lab {

// A write that failed; what() says what could not be written and why.
class OutputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Before a run: whether `path` can be written when the run ends (nothing is
// made or changed). Throws OutputError when it cannot.
void checkOutputFile(const std::string& path);

// Writes `bytes` as the whole file `path`. A name that is no regular file (a
// terminal, a pipe, /dev/null) takes the bytes as they come. Throws OutputError.
void writeOutputFile(const std::string& path, std::string_view bytes);

// Writes `text` to a standard stream. Throws OutputError when it does not take it.
void writeStream(std::FILE* stream, std::string_view text);

// Flushes a standard stream. Throws OutputError when what it held cannot be written.
void flushStream(std::FILE* stream);

}  // namespace tp::lab
