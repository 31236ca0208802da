#pragma once
// One row of the sound table: a sound's name, where its clip lies, its own volume and whether it loops.

#include <boost/describe/class.hpp>
#include <string>

namespace Varnholt {

struct SoundData {
    /// The sound's id, and the name of its clip asset.
    std::string FileName;
    /// The package path in front of the file name: the clip is the asset FileName of the package
    /// FilePath + FileName.
    std::string FilePath;
    /// The row's own factor on the master volume.
    float Volum = 1.0f;
    bool Loop = false;
};
BOOST_DESCRIBE_STRUCT(SoundData, (), (FileName, FilePath, Volum, Loop))

}  // namespace Varnholt
