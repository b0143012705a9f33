# Renders the SVG icon at SIZE px with rsvg-convert and writes OUT, a C++ file holding the PNG's
# bytes as kWindowIconPng / kWindowIconPngSize (the icon the game gives its window).
#   cmake -DRSVG=rsvg-convert -DSVG=icon.svg -DSIZE=64 -DOUT=file.cpp -P EmbedIcon.cmake
cmake_minimum_required(VERSION 3.22)
get_filename_component(dir ${OUT} DIRECTORY)
# The folder may not exist yet: a build of a few targets only (make fuzz) makes nothing else first.
file(MAKE_DIRECTORY ${dir})
set(png ${dir}/window-icon-${SIZE}.png)
execute_process(COMMAND ${RSVG} -w ${SIZE} -h ${SIZE} -o ${png} ${SVG} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "rsvg-convert could not render ${SVG}")
endif()
file(READ ${png} hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR bytes "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," body "${hex}")
string(REGEX REPLACE "((0x..,){24})" "\\1\n    " body "${body}")
file(WRITE ${OUT} "// Made by cmake/EmbedIcon.cmake from ${SVG}.
extern const unsigned char kWindowIconPng[] = {
    ${body}
};
extern const unsigned int kWindowIconPngSize = ${bytes};
")
