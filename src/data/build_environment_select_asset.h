#pragma once
// The four environments a build can run against, each with its server address and chat ids, and the
// one this build uses. It ships as a table in the package "Tables/BuildEnvironmentSelect".

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/enum_names.h"

namespace Varnholt {

enum class BuildEnvironmentEnum { Develop = 0, QA = 1, Stage = 2, Product = 3 };
BOOST_DESCRIBE_ENUM(BuildEnvironmentEnum, Develop, QA, Stage, Product)

struct BuildEnvironmentData {
    BuildEnvironmentEnum BuildEnvironment = BuildEnvironmentEnum::Develop;
    /// The server's base address; a "{0}" in it takes the port.
    std::string ServerURL;
    std::string ServerPort;
    std::string GameChat_Project_ID;
    std::string GameChat_ChatChannel;
    std::string GameChat_SystemChannel;
    std::string GameChat_NoticeChannel;
    std::string GameChat_AdminChannel;
    /// The chat member ids whose notice and admin lines are obeyed, comma-separated; empty obeys none.
    std::string GameChat_OperatorIds;

    /// The address with the port put in; unchanged when it has no "{0}".
    std::string BaseAddress() const;
};

class BuildEnvironmentSelectAsset {
public:
    static constexpr std::string_view kPackage = "Tables/BuildEnvironmentSelect";
    static constexpr std::string_view kAsset = "BuildEnvironmentSelect";

    /// Reads the asset's JSON text; nothing, with `error` naming the fault, when it lacks an
    /// environment or a field or names an unknown one.
    static std::optional<BuildEnvironmentSelectAsset> Parse(std::string_view text, std::string& error);

    /// The entry of the selected environment.
    const BuildEnvironmentData& GetEnvironmentData() const { return m_buildElementData.at(BuildElement); }
    const BuildEnvironmentData& Get(BuildEnvironmentEnum environment) const {
        return m_buildElementData.at(environment);
    }

    /// The environment of this build; the program may choose another before start-up reads it.
    BuildEnvironmentEnum BuildElement = BuildEnvironmentEnum::Product;

private:
    std::map<BuildEnvironmentEnum, BuildEnvironmentData> m_buildElementData;
};

}  // namespace Varnholt
