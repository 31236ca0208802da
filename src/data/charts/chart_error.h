#pragma once
// The fault that ends a chart load: which file, which row (when one is to blame) and what is wrong.

#include <optional>
#include <stdexcept>
#include <string>

namespace Varnholt {

class ChartError : public std::runtime_error {
public:
    ChartError(std::string file, std::optional<int> row, const std::string& what);

    const std::string& File() const { return m_file; }
    /// Position of the row in the file, from 0; none for a fault of the whole file.
    std::optional<int> Row() const { return m_row; }

private:
    std::string m_file;
    std::optional<int> m_row;
};

}  // namespace Varnholt
