// What screen readers are told about the window and its controls: the
// names and descriptions of the window's description, and the window's role.
#pragma once

#include "ui/form_description.h"

class QWidget;

namespace kestrune::qt {

// Makes AT-SPI present `window`, the program's window, as a window (a
// frame), which screen readers announce by its title; Qt would present it
// as a filler. Called before anything asks for the window's accessible
// interface.
void PresentAsWindow(QWidget& window);

// Gives the control the description's name and description for screen
// readers.
void DescribeToScreenReaders(QWidget& widget, const ui::ControlDescription& c);

}  // namespace kestrune::qt
