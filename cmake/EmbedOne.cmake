# Writes OUT, a C++ source holding the bytes of IN as an array.
file(READ ${IN} hex HEX)
string(LENGTH "${hex}" hexlen)
math(EXPR size "${hexlen} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
file(WRITE ${OUT} "// Generated from ${NAME}.txt; do not edit.\n#include <string_view>\n\nnamespace cfg::embedded {\nnamespace {\nconstexpr unsigned char kBytes[] = {\n${bytes}0x00};\n}  // namespace\n\nstd::string_view ${NAME}() {\n  return {reinterpret_cast<const char*>(kBytes), ${size}};\n}\n\n}  // namespace cfg::embedded\n")
