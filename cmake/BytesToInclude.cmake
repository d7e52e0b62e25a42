# Writes the bytes of INPUT to OUTPUT as a comma-separated list of numbers,
# for including in a C++ array initialiser.
file(READ ${INPUT} hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," list "${hex}")
file(WRITE ${OUTPUT} "${list}\n")
