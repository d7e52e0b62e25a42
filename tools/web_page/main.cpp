// Writes the web page: one HTML file that holds the window laid out from its
// description, its style, and the script with the compiled module inside it.
//   kestrune_page_writer OUTPUT.html STYLE.css SCRIPT.js...
// The scripts, one after another, are the page's whole script: the compiled
// module, and the page's modules bundled in a scope of their own
// (src/ui/web makes them).
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "accessibility.h"
#include "colors.h"
#include "controls.h"
#include "fonts.h"
#include "core/platform_error.h"
#include "html.h"
#include "reflow.h"
#include "sha256.h"
#include "ui/error_text.h"
#include "ui/form_description.h"
#include "ui/web/error_report.h"

using namespace kestrune;

namespace {

std::string ReadFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "cannot read %s\n", path);
    std::exit(1);
  }
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The message for a failed start as the desktop programs word theirs, as
// the attributes of the page's message that go before and after the
// browser's words for why, which the script puts in between.
std::string FailedStartAttributes() {
  const std::string mark = "\x01";
  const std::string text =
      ui::ErrorText(PlatformError(std::string(web::kFailedStartStep), mark, 0), ui::kAfterFailedStart);
  const std::size_t at = text.find(mark);
  return " data-failed-start-before=\"" + web::Escaped(std::string_view(text).substr(0, at)) +
         "\" data-failed-start-after=\"" + web::Escaped(std::string_view(text).substr(at + mark.size())) +
         "\"";
}

std::string Digest(const std::string& text) {
  const auto digest = web::Sha256(text);
  return "'sha256-" + web::Base64(digest.data(), digest.size()) + "'";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s OUTPUT.html STYLE.css SCRIPT.js...\n", argv[0]);
    return 2;
  }
  const std::string style =
      web::FontFaceRules() + ReadFile(argv[2]) + web::LayoutRules() + web::ColorRules() + web::ReflowRules();
  std::string script;
  for (int i = 3; i < argc; ++i) script += ReadFile(argv[i]);
  if (script.find("</script") != std::string::npos) {
    std::fprintf(stderr, "the page's script holds </script, which would end it early\n");
    return 1;
  }

  const std::string title = web::Escaped(ui::MainForm().title);
  // Only the page's own script and style sheet run, the script may compile
  // WebAssembly, and nothing is fetched from anywhere.
  const std::string policy = "default-src 'none'; script-src " + Digest(script) +
                             " 'wasm-unsafe-eval'; style-src " + Digest(style) +
                             "; base-uri 'none'; form-action 'none'";
  std::string page = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
  page += "<meta http-equiv=\"Content-Security-Policy\" content=\"" + policy + "\">\n";
  page += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
  page += "<title>" + title + "</title>\n<style>" + style + "</style>\n</head>\n<body>\n";
  page += "<main>\n<div id=\"window\"><h1 id=\"caption\">" + title + "</h1>\n<div id=\"client\">" +
          web::ControlsMarkup() + "</div></div>\n" + web::StatusElement() + "\n";
  page +=
      "<noscript><p class=\"notice\">This page needs JavaScript to add colors to a name and to copy "
      "it: please allow scripts for it.</p></noscript>\n";
  page +=
      "<p id=\"needs\" class=\"notice\" hidden>This page needs a browser that runs WebAssembly to add "
      "colors to a name and to copy it: please open it in a current browser.</p>\n";
  page +=
      "<dialog id=\"message\" role=\"alertdialog\" aria-labelledby=\"message-title\" "
      "aria-describedby=\"message-text\"" +
      FailedStartAttributes() + "><h2 id=\"message-title\">" + title +
      "</h2><p id=\"message-text\"></p><button type=\"button\" id=\"message-ok\">OK</button></dialog>\n";
  page += "</main>\n<script>" + script + "</script>\n</body>\n</html>\n";

  std::ofstream out(argv[1], std::ios::binary);
  out << page;
  if (!out.flush()) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
