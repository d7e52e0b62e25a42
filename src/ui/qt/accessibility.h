// What screen readers are told about the window and its controls: the
// names and descriptions of the window's description, and the window's role.
#pragma once

#include "ui/form_description.h"

class QLineEdit;
class QString;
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

// Keeps the name box's description the name as it is said, each colour
// code as its colour's label, whenever it holds a code: Orca speaks an
// entry's description when the focus comes to it and in "where am I". Tells
// the status when anything brought into it (typing, a paste by keys, menu
// or middle button, a drop) stops at the limit.
void SayNameWithColors(QLineEdit& name_box);

// Gives `window` the notice its statuses are told through: a widget of no
// size that shows nothing, which AT-SPI presents as a notification.
void AddStatusNotice(QWidget& window);

// Tells screen readers `status` without moving the focus: the window's
// notice takes it as its name and is shown anew, which Orca 43 speaks at
// once (Qt 6.4 has no announcement event, and a changed description reaches
// Orca as an object, not as words).
void TellStatus(QWidget& window, const QString& status);

}  // namespace kestrune::qt
