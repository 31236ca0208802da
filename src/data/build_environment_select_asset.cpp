// The four environments a build can run against, and the one this build uses.

#include "data/build_environment_select_asset.h"

#include <array>

#include "base/json_value.h"
#include "base/log.h"

namespace Varnholt {

namespace {

// Parse requires an entry for each of these, and reports the first one missing in this order.
constexpr std::array<BuildEnvironmentEnum, 4> kEnvironments = {BuildEnvironmentEnum::Develop, BuildEnvironmentEnum::QA,
                                                               BuildEnvironmentEnum::Stage,
                                                               BuildEnvironmentEnum::Product};

// An absent member, one that is not a string and a failed read all end in the same message, which
// holds only the key; the caller adds the environment's name.
bool ReadText(base::JsonReader node, std::string_view key, std::string& out, std::string& error) {
    std::optional<base::JsonReader> member = node.Member(key);
    if (!member || !member->IsString() || !member->Read(out)) {
        error = fmt::format("no text {}", key);
        return false;
    }
    return true;
}

}  // namespace

std::string BuildEnvironmentData::BaseAddress() const {
    std::string address = ServerURL;
    // Replaces the first "{0}" only; 3 is the length of that marker. "game:{0}/v1" with port
    // "8080" becomes "game:8080/v1". The work is done on a copy, so ServerURL keeps its marker for
    // the next call.
    if (std::size_t at = address.find("{0}"); at != std::string::npos) address.replace(at, 3, ServerPort);
    return address;
}

std::optional<BuildEnvironmentSelectAsset> BuildEnvironmentSelectAsset::Parse(std::string_view text,
                                                                              std::string& error) {
    std::optional<base::JsonValue> document = base::JsonValue::Parse(text, kAsset, &error);
    if (!document) return std::nullopt;
    BuildEnvironmentSelectAsset asset;
    std::string selected;
    // The selection is stored as an enumerator's name, such as "Stage", not as its number.
    if (!ReadText(document->Reader(), "BuildElement", selected, error)) return std::nullopt;
    std::optional<BuildEnvironmentEnum> chosen = base::ParseEnum<BuildEnvironmentEnum>(selected);
    if (!chosen) {
        error = fmt::format("unknown BuildElement {}", selected);
        return std::nullopt;
    }
    asset.BuildElement = *chosen;
    std::optional<base::JsonReader> entries = document->Member("Environments");
    if (!entries || !entries->IsObject()) {
        error = "no Environments";
        return std::nullopt;
    }
    // All four are demanded although one is selected: BuildElement may be changed later and Get
    // accepts any of them, and both getters use map::at, which throws for an absent entry.
    for (BuildEnvironmentEnum environment : kEnvironments) {
        // The enumerator's name doubles as the JSON key, so renaming an enumerator also changes
        // the key the table must use.
        std::string name(base::EnumName(environment));
        std::optional<base::JsonReader> entry = entries->Member(name);
        if (!entry || !entry->IsObject()) {
            error = fmt::format("no environment {}", name);
            return std::nullopt;
        }
        BuildEnvironmentData data;
        std::string fieldError;
        // The chain stops at the first field that fails, so fieldError describes that one and the
        // fields after it are not read.
        bool read = ReadText(*entry, "ServerURL", data.ServerURL, fieldError) &&
                    ReadText(*entry, "ServerPort", data.ServerPort, fieldError) &&
                    ReadText(*entry, "GameChat_Project_ID", data.GameChat_Project_ID, fieldError) &&
                    ReadText(*entry, "GameChat_ChatChannel", data.GameChat_ChatChannel, fieldError) &&
                    ReadText(*entry, "GameChat_SystemChannel", data.GameChat_SystemChannel, fieldError) &&
                    ReadText(*entry, "GameChat_NoticeChannel", data.GameChat_NoticeChannel, fieldError) &&
                    ReadText(*entry, "GameChat_AdminChannel", data.GameChat_AdminChannel, fieldError);
        // Optional: without it no operator line is obeyed.
        if (std::optional<base::JsonReader> operators = entry->Member("GameChat_OperatorIds"))
            operators->Read(data.GameChat_OperatorIds);
        if (!read) {
            // Joined with the text from ReadText, this reads for example "environment QA has no
            // text ServerPort".
            error = fmt::format("environment {} has {}", name, fieldError);
            return std::nullopt;
        }
        asset.m_buildElementData.emplace(environment, std::move(data));
    }
    return asset;
}

}  // namespace Varnholt
