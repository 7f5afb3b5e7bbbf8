# Turns one message table file into a C++ source that holds its text as a raw string.
# Called as: cmake -DINPUT=table.msg -DOUTPUT=table.cpp -DSYMBOL=name -P EmbedMessageTable.cmake
file(READ "${INPUT}" content)
string(FIND "${content}" ")msg\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${INPUT} contains the raw-string end marker )msg\"")
endif()
get_filename_component(name "${INPUT}" NAME)
file(WRITE "${OUTPUT}.new"
  "// Generated from ${name}; edit the table file, not this one.\n"
  "#include \"messages/EmbeddedTables.h\"\n\n"
  "namespace quilora::message_tables {\n"
  "const std::string_view ${SYMBOL} = R\"msg(${content})msg\";\n"
  "} // namespace quilora::message_tables\n")
file(RENAME "${OUTPUT}.new" "${OUTPUT}")
