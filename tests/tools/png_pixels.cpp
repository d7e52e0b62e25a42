/*
 * Decodes a PNG by handing it to a Python script in a child process. ReadPng puts the bytes in a
 * temporary file, runs the script on its path, collects everything it prints and turns that into a
 * size and four bytes per pixel. The two helper classes own the file and the pipe, so both are
 * released on every path, and a failure at any stage becomes a std::runtime_error.
 */
#include "png_pixels.h"

#include <stdio.h>   // popen, pclose
#include <stdlib.h>  // mkstemp
#include <unistd.h>  // close, unlink

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace kestrune::testing {
namespace {

std::string SystemError(const std::string& what) {
  return what + ": " + std::strerror(errno);
}

// The file's bytes in a temporary file of their own, for Pillow to open;
// removed when it goes.
class TemporaryFile {
 public:
  explicit TemporaryFile(std::span<const std::uint8_t> bytes)
      : path_((std::filesystem::temp_directory_path() / "kestrune-png-XXXXXX").string()) {
    // mkstemp creates the file and writes the name it chose over the X's in path_, so path_ holds
    // the real name from here on.
    const int descriptor = mkstemp(path_.data());
    if (descriptor < 0) throw std::runtime_error(SystemError("mkstemp " + path_));
    close(descriptor);
    std::ofstream out(path_, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Flushing here brings write errors to light. The destructor does not run when a constructor
    // throws, so the file has to be removed by hand first.
    if (!out.flush()) {
      unlink(path_.c_str());
      throw std::runtime_error("cannot write " + path_);
    }
  }
  ~TemporaryFile() { unlink(path_.c_str()); }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// What a command writes on its standard output, and its exit status.
class CommandOutput {
 public:
  explicit CommandOutput(const std::string& command) : pipe_(popen(command.c_str(), "r")) {
    if (pipe_ == nullptr) throw std::runtime_error(SystemError("popen " + command));
  }
  ~CommandOutput() {
    // ReadAll sets the pipe to null once it has closed it; closing it a second time would be
    // undefined.
    if (pipe_ != nullptr) pclose(pipe_);
  }
  CommandOutput(const CommandOutput&) = delete;
  CommandOutput& operator=(const CommandOutput&) = delete;

  // Reads to the end; true when the command then ended with status 0.
  bool ReadAll(std::vector<std::uint8_t>& bytes) {
    std::uint8_t buffer[65536];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe_)) > 0)
      bytes.insert(bytes.end(), buffer, buffer + got);
    // pclose waits for the command to end and gives its status, so the output is judged only after
    // it has been read to the end.
    const int status = pclose(pipe_);
    pipe_ = nullptr;
    return status == 0;
  }

 private:
  FILE* pipe_;
};

}  // namespace

PngPicture ReadPng(std::span<const std::uint8_t> file) {
  // Declared before the command so that it is destroyed after it: the pipe is closed, and the
  // child waited for, before the file goes.
  const TemporaryFile png(file);
  CommandOutput pillow("'" KESTRUNE_PYTHON "' '" KESTRUNE_PNG_PIXELS "' '" + png.path() + "'");
  std::vector<std::uint8_t> output;
  if (!pillow.ReadAll(output))
    throw std::runtime_error("Pillow does not read the PNG file (its reason is above)");

  // "WIDTH HEIGHT\n", then the pixels.
  PngPicture picture;
  const auto line_end = std::find(output.begin(), output.end(), std::uint8_t{'\n'});
  const std::string size_line(output.begin(), line_end);
  if (line_end == output.end() ||
      std::sscanf(size_line.c_str(), "%d %d", &picture.width, &picture.height) != 2 || picture.width <= 0 ||
      picture.height <= 0) {
    throw std::runtime_error("png_pixels.py wrote no size: " + size_line);
  }
  const auto count = static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height);
  const auto first = static_cast<std::size_t>(line_end - output.begin()) + 1;
  // A newline was found above, so first is at most the output's size and the subtraction cannot
  // wrap. A 2 by 3 picture has a 4-byte size line and 24 bytes of pixels, 28 in all.
  if (output.size() - first != 4 * count)
    throw std::runtime_error("png_pixels.py wrote too few or too many pixels");
  picture.pixels.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    for (std::size_t c = 0; c < 4; ++c) picture.pixels[i][c] = output[first + 4 * i + c];
  }
  return picture;
}

}  // namespace kestrune::testing
