# Writes OUTPUT, a source file that defines the text of the file INPUT as the constant NAME.
file(READ ${INPUT} text)
file(WRITE ${OUTPUT} "#include \"school/common/embedded.h\"\n\n"
                     "const std::string_view vorby::school::${NAME} = R\"embedded(${text})embedded\";\n")
