/*
 * Groups flat member rows into parties: the first row with a given party id creates the party, and
 * later rows add their ally to it.
 */
#include "data/charts/ally_party_list_local_chart.h"

#include "data/charts/chart_index.h"
#include "data/charts/typed_chart.h"

namespace Varnholt {

void AllyPartyListLocalChart::InitData(const ChartSource& source) {
    std::vector<AllyPartyRecvListData> members = chart::ReadTypedList<AllyPartyRecvListData>(source, kFile);
    for (std::size_t i = 0; i < members.size(); ++i) {
        auto mark = source.AtRow(kFile, static_cast<int>(i));
        const AllyPartyRecvListData& member = members[i];
        // For a new id operator[] inserts a null pointer, and the reference lets the assignment
        // below fill that map slot.
        AllyPartyListData*& party = m_allyPartyDatas_Dic[member.AllyPartyTypeEnum];
        if (!party) {
            // Each party has its own heap object, so its address survives growth of m_parties.
            m_parties.push_back(std::make_unique<AllyPartyListData>());
            party = m_parties.back().get();
            party->AllyPartyID = member.AllyPartyTypeEnum;
            m_allyPartyDatas_List.push_back(party);
        }
        party->AllyIDs.push_back(member.AllyID);
        // The last member row's name wins.
        party->PartyName = member.AllyPartyName;
    }
}

const AllyPartyListData* AllyPartyListLocalChart::GetAllyPartyData(int id) const {
    return chart::Find(m_allyPartyDatas_Dic, id);
}

}  // namespace Varnholt
