#pragma once
// Records that report a chart load. Nothing sends or hears them now; they are declared for completeness.

namespace Varnholt::Event {

struct GetAllGameChartResponseMsg {
    bool IsSuccess = false;
};
struct GetOneChartAndSaveResponseMsg {
    bool IsSuccess = false;
};
struct CompleteCharacterInfoTableLoadMsg {
    bool IsSuccess = false;
};
struct CompleteCharacterUpGradeStatTableLoadMsg {
    bool IsSuccess = false;
};
struct CompletePlayerIntensionTableLoadMsg {
    bool IsSuccess = false;
};
struct CompletePlayerGradeInfoTableLoadMsg {
    bool IsSuccess = false;
};
struct CompleteCharacterEquipmentInfoLoadMsg {
    bool IsSuccess = false;
};
struct CompletePlayerEquipmentSetInfoLoadMsg {
    bool IsSuccess = false;
};
struct CompleteCharacterSkillInfoLoadMsg {
    bool IsSuccess = false;
};
struct CompletePlayerFarmDungeonInfoLoadMsg {
    bool IsSuccess = false;
};
struct CompletePlayerAllyInfoLoadMsg {
    bool IsSuccess = false;
};

}  // namespace Varnholt::Event
