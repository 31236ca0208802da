#pragma once
// A fresh application with a preference store and a small ladder of farm stages registered, for the
// farm records and the screens that read them.

#include "app/app_fixture.h"
#include "app/settings/preference_store.h"
#include "battle/dungeons/dungeon_data_manager.h"
#include "battle/dungeons/farm_stage_rows.h"

namespace Varnholt::test {

class FarmFixture : public AppFixture {
protected:
    explicit FarmFixture(int stages = 7) {
        InstallPreferences();
        RegisterFarmStages(FarmStageRows(stages));
        farm = DungeonDataManager::Instance().GetIfAlive();
    }

    void InstallPreferences() {
        PreferenceStore::Install(*app, folder.root / "preferences.db", folder.root / "secret.key");
    }
    DungeonDataContainer& Records() { return DungeonDataContainer::Current(); }

    DungeonDataManager* farm = nullptr;
};

}  // namespace Varnholt::test
