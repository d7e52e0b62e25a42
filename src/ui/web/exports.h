// Every function the page's script calls in the compiled module: the one
// list of them. Each is exported by being declared here (KEEPALIVE), is
// defined in the file of its job, and is called only through
// script/compiled_rules.js. Texts come in as UTF-16 units with their
// length and go out into the caller's buffer, whose whole length is
// returned. A call that can fail returns a status (error_report.h: kDone or
// kFailed) and takes, last, a buffer for the user's message on failure:
// UTF-8, its capacity in bytes, and where its whole length goes.
#pragma once

#include <emscripten/emscripten.h>

#include <cstddef>
#include <cstdint>

extern "C" {

// main_window.cpp: a click on a button, and where its result goes.
EMSCRIPTEN_KEEPALIVE int ClickControl(int control, const char16_t* chooser, std::size_t chooser_length,
                                      const char16_t* name, std::size_t name_length, char16_t* out,
                                      std::size_t capacity, std::size_t* length, int* place, char* message,
                                      std::size_t message_capacity, std::size_t* message_length);
EMSCRIPTEN_KEEPALIVE std::size_t ResultPlaceName(int place, char* out, std::size_t capacity);
// name_box.cpp: the name box's rules.
EMSCRIPTEN_KEEPALIVE std::size_t NameMaxUnits();
EMSCRIPTEN_KEEPALIVE std::size_t NameAfterInsert(const char16_t* text, std::size_t length, std::size_t start,
                                                 std::size_t end, const char16_t* inserted,
                                                 std::size_t inserted_length, char16_t* out, std::size_t* caret);
EMSCRIPTEN_KEEPALIVE std::size_t NameSetFromOutside(const char16_t* text, std::size_t length, char16_t* out);
EMSCRIPTEN_KEEPALIVE std::size_t WordStart(const char16_t* text, std::size_t length, std::size_t caret);
// legend.cpp: the legend's picture at the screen's ratio.
EMSCRIPTEN_KEEPALIVE int LegendWidthAt(double device_pixel_ratio);
EMSCRIPTEN_KEEPALIVE int LegendHeightAt(double device_pixel_ratio);
EMSCRIPTEN_KEEPALIVE int DrawLegendRgba(double device_pixel_ratio, std::uint8_t** pixels, char* message,
                                        std::size_t message_capacity, std::size_t* message_length);
// error_report.cpp: the browser's refusal of the clipboard, as a failure.
EMSCRIPTEN_KEEPALIVE int ClipboardRefused(const char* reason, std::size_t reason_length, char* message,
                                          std::size_t message_capacity, std::size_t* message_length);
// focus.cpp: Tab's next stop.
EMSCRIPTEN_KEEPALIVE int NextTabStopFrom(int current, int backwards);
// color_chooser.cpp: the chooser's row of a text.
EMSCRIPTEN_KEEPALIVE int ChooserRow(const char16_t* chooser, std::size_t length);
// accessibility.cpp: what screen readers are told beyond what the page shows.
EMSCRIPTEN_KEEPALIVE std::size_t SpokenNameText(const char16_t* name, std::size_t name_length, char16_t* out,
                                                std::size_t capacity);
EMSCRIPTEN_KEEPALIVE std::size_t ClickStatusText(int control, const char16_t* chooser, std::size_t chooser_length,
                                                 const char16_t* before, std::size_t before_length,
                                                 const char16_t* after, std::size_t after_length, char16_t* out,
                                                 std::size_t capacity);
EMSCRIPTEN_KEEPALIVE std::size_t NameFullStatusText(std::size_t offered, std::size_t went_in, const char16_t* name,
                                                    std::size_t name_length, char16_t* out, std::size_t capacity);

}  // extern "C"
