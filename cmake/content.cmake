# Builds content/ into the folder beside bin/. The script itself skips whatever is up to date.

add_custom_target(content ALL
    COMMAND Python3::Interpreter -B ${PROJECT_SOURCE_DIR}/content/build.py ${PROJECT_BINARY_DIR}/content
    COMMENT "Building content"
    VERBATIM)
