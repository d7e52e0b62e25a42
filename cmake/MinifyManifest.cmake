# Run at build time (cmake -DIN=... -DOUT=... -P): writes the manifest IN to
# OUT without its comments and the white space between its elements, as
# Windows reads it the same; the program file carries it byte for byte.
file(READ ${IN} text)
string(REGEX REPLACE "<!--([^-]|-[^-])*-->" "" text "${text}")
string(REGEX REPLACE ">[ \t\r\n]+<" "><" text "${text}")
string(REGEX REPLACE "[ \t\r\n]+" " " text "${text}")
string(REGEX REPLACE " ?(/?>)" "\\1" text "${text}")
string(STRIP "${text}" text)
file(WRITE ${OUT} "${text}")
