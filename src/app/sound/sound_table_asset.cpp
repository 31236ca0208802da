/*
 * Turns the sound table's JSON into rows that can be looked up by position or by name. Parse reads
 * the text into a plain described struct and moves its rows into the constructor, which builds the
 * name index before a row can be asked for. The lookups return pointers into the table's own
 * vector, so these last no longer than the table.
 */
#include "app/sound/sound_table_asset.h"

#include <boost/describe/class.hpp>

#include "base/json_record.h"
#include "base/log.h"

namespace Varnholt {

namespace {

struct SoundTableFile {
    std::vector<SoundData> m_soundDatas;
};
BOOST_DESCRIBE_STRUCT(SoundTableFile, (), (m_soundDatas))

}  // namespace

SoundTableAsset::SoundTableAsset(std::vector<SoundData> rows) : m_soundDatas(std::move(rows)) { Index(); }

std::shared_ptr<SoundTableAsset> SoundTableAsset::Parse(std::string_view name, std::span<const std::byte> bytes,
                                                        std::string& error) {
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::optional<SoundTableFile> file = base::FromJson<SoundTableFile>(text, name, &error);
    if (!file) return nullptr;
    return std::make_shared<SoundTableAsset>(std::move(file->m_soundDatas));
}

void SoundTableAsset::Index() {
    m_soundDatas_Dic.clear();
    // In list order, so a later row of the same name wins.
    for (std::size_t i = 0; i < m_soundDatas.size(); ++i) m_soundDatas_Dic[m_soundDatas[i].FileName] = i;
}

const SoundData* SoundTableAsset::GetSoundData(int idx) const {
    if (idx < 0 || static_cast<std::size_t>(idx) >= m_soundDatas.size()) {
        base::Error("SoundGetIndex is ErrorIndex for SoundDataList");
        return nullptr;
    }
    return &m_soundDatas[static_cast<std::size_t>(idx)];
}

const SoundData* SoundTableAsset::GetSoundData(std::string_view id) const {
    // The map's std::less<> lets a string_view be searched without building a string. A miss is
    // silent here, unlike a bad index.
    auto found = m_soundDatas_Dic.find(id);
    return found == m_soundDatas_Dic.end() ? nullptr : &m_soundDatas[found->second];
}

}  // namespace Varnholt
