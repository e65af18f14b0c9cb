/*
 * Turns a failed check or write into an OutputError, built by failed() from the target's name and
 * the system's text for an error number. Paths take one of two routes: what notAFile() recognises
 * is appended to directly, anything else goes through checkReplaceable() and
 * writeFileAtomically().
 */
#include "tools/lab/output_file.h"

#include <sys/stat.h>
#include <cerrno>

#include <fstream>

#include "platform/file_io.h"

namespace tp::lab {

namespace {

[[noreturn]] void failed(const std::string& what, int error) {
  throw OutputError("cannot write " + what + ": " + systemErrorText(error));
}

// A terminal, a pipe, a device: written through, as there is no file to replace.
bool notAFile(const std::string& path) {
  struct stat st {};
  // A missing path makes stat fail and a folder is excluded, so both take the ordinary file route.
  return stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode);
}

std::string streamName(std::FILE* stream) { return stream == stdout ? "the standard output" : "the standard error"; }

}  // namespace

void checkOutputFile(const std::string& path) {
  if (notAFile(path)) return;
  if (const int refused = checkReplaceable(path)) failed(path, refused);
}

void writeOutputFile(const std::string& path, std::string_view bytes) {
  if (notAFile(path)) {
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) failed(path, errno != 0 ? errno : EIO);
    return;
  }
  if (const int failure = writeFileAtomically(path, bytes)) failed(path, failure);
}

void writeStream(std::FILE* stream, std::string_view text) {
  if (text.empty()) return;
  // Cleared first so that an older errno is not reported; EIO stands in when none is set.
  errno = 0;
  if (std::fwrite(text.data(), 1, text.size(), stream) != text.size()) failed(streamName(stream), errno ? errno : EIO);
}

void flushStream(std::FILE* stream) {
  errno = 0;
  if (std::fflush(stream) != 0 || std::ferror(stream)) failed(streamName(stream), errno ? errno : EIO);
}

}  // namespace tp::lab
