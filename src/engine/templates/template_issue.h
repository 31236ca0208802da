#pragma once
// A fault found in a template or theme, with the file and line it is on.

#include <string>

namespace engine {

struct TemplateIssue {
    std::string file;  ///< "scenes/main/GachaDialog.xml"; the template's name when it has no file
    int line = 0;      ///< 1-based; 0 when the fault has no place in a file
    std::string message;

    /// "file:line: message"
    std::string Text() const;
};

}  // namespace engine
