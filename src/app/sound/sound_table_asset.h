#pragma once
// The sound table: every sound row in stored order (a row's position is its index) and by name.
// It is the JSON asset "SoundTable" of the package "Tables/SoundTable": {"m_soundDatas": [rows]}.

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/sound/sound_data.h"

namespace Varnholt {

class SoundTableAsset {
public:
    static constexpr std::string_view kPackage = "Tables/SoundTable";
    static constexpr std::string_view kAsset = "SoundTable";

    SoundTableAsset() = default;
    explicit SoundTableAsset(std::vector<SoundData> rows);

    /// Reads the table's JSON; null with `error` naming the asset when it is malformed.
    static std::shared_ptr<SoundTableAsset> Parse(std::string_view name, std::span<const std::byte> bytes,
                                                  std::string& error);

    /// The row at an index; null, with an error logged, outside the table.
    const SoundData* GetSoundData(int idx) const;
    /// The row of a name (the last of that name when the table repeats one); null when there is none.
    const SoundData* GetSoundData(std::string_view id) const;
    const std::vector<SoundData>& GetSoundDataList() const { return m_soundDatas; }

private:
    void Index();

    std::vector<SoundData> m_soundDatas;
    std::map<std::string, std::size_t, std::less<>> m_soundDatas_Dic;
};

}  // namespace Varnholt
