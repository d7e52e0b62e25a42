/*
 * Answers --help and --version from fixed texts, using nothing of Qt. The arguments are searched
 * in order and the first match decides: "--version --help" prints only the version. Print's result
 * becomes the exit status, while an empty result lets main go on to start the application.
 */
#include "ui/qt/information_options.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace kestrune::qt {
namespace {

constexpr std::string_view kHelp =
    "Usage: kestrune-color-name-maker [--help | --version]\n"
    "Opens a window in which a coloured player name for Kestrune is composed.\n"
    "\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n"
    "\n"
    "The program takes no other arguments of its own; Qt's standard ones, such as\n"
    "-platform and -style, work as in every Qt program.\n";

constexpr std::string_view kVersion = "kestrune-color-name-maker " KESTRUNE_VERSION
                                      "\n"
                                      "Kestrune Color Name Maker, free software under the MIT licence.\n";

// A full disk or a closed pipe is reported, as GNU programs do, rather than
// ending with 0 and half an answer.
int Print(std::string_view text) {
  const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
  // fwrite may only fill the stream's buffer, so a full disk can show first in fflush. Both
  // results must be good for status 0.
  if (std::fflush(stdout) == 0 && written) return 0;
  std::fprintf(stderr, "kestrune-color-name-maker: cannot write to standard output: %s\n",
               std::strerror(errno));
  return 1;
}

}  // namespace

std::optional<int> AnswerInformationOption(int argc, const char* const* argv) {
  // Starts at 1 because argv[0] holds the program's name.
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help") return Print(kHelp);
    if (argument == "--version") return Print(kVersion);
  }
  return std::nullopt;
}

}  // namespace kestrune::qt
