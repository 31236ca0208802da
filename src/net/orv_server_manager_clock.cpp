// The server client's clock: the server time that replies bring and frames move on, the daily reset
// at the next local midnight, the play-time counters and the last on-line time.

#include <cmath>

#include "app/settings/preference_store.h"
#include "app/util/list_extension.h"
#include "base/parse_number.h"
#include "base/random.h"
#include "engine/platform/clock.h"
#include "engine/platform/encrypted_preferences.h"
#include "engine/platform/local_date_time.h"
#include "net/orv_server_manager.h"

namespace Varnholt {

namespace {

/// A header's time, or nothing when it is missing or not a finite number; such a header leaves the
/// clock as it is, since a server time of 0 would start a daily reset on the next good reply.
std::optional<double> ReadTime(std::optional<std::string_view> text, std::string_view header) {
    if (!text) return std::nullopt;
    std::optional<double> value = base::ParseDouble(*text);
    if (!value || !std::isfinite(*value)) {
        base::Warn("the reply header {} is not a time: \"{}\"; the server clock stays as it is", header, *text);
        return std::nullopt;
    }
    return value;
}

/// Days from 1970-01-01 to the given civil date (proleptic Gregorian).
std::int64_t DaysFromCivil(std::int64_t year, unsigned month, unsigned day) {
    year -= month <= 2;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const auto yearOfEra = static_cast<unsigned>(year - era * 400);
    const unsigned dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + static_cast<std::int64_t>(dayOfEra) - 719468;
}

}  // namespace

void OrvServerManager::AddTimeStampValue() {
    const double delta = App().GetTime().deltaTime;
    m_server_TimeStamp += delta;
    m_server_Utc_TimeStamp += delta;
    m_dailyPlayTime += delta;
    m_repeatPlayTime += delta;
}

void OrvServerManager::SetDailyPlayTime() { m_dailyPlayTime += App().GetTime().deltaTime; }

void OrvServerManager::SetRepeatPlayTime() { m_repeatPlayTime += App().GetTime().deltaTime; }

void OrvServerManager::SetServerUTCTimeStamp(std::optional<std::string_view> serverUTCTimeStamp) {
    if (std::optional<double> time = ReadTime(serverUTCTimeStamp, OrvServer_Define::Server_Utc_TimestampKey))
        m_server_Utc_TimeStamp = *time;
}

void OrvServerManager::SetServerTimeStamp(std::optional<std::string_view> serverTimeStamp) {
    std::optional<double> time = ReadTime(serverTimeStamp, OrvServer_Define::Server_TimestampKey);
    if (!time) return;
    m_server_TimeStamp = *time;
    if (m_server_DailyInit_TimeStamp == 0) return;
    if (*time > m_server_DailyInit_TimeStamp) {
        // Handlers still read the old reset time while they run.
        OnRefreshInitServer.Invoke(m_server_DailyInit_TimeStamp);
        SetServer_Init_TimeStamp(*time);
        StartRoutine(RefreshLoginProcess());
    }
}

void OrvServerManager::SetServer_Init_TimeStamp(double serverTime) {
    m_dailyStartTime = serverTime;
    const engine::Clock* clock = App().FindService<engine::Clock>();
    const int offset = clock ? clock->UtcOffsetSeconds(serverTime) : 0;
    const engine::LocalDateTime local = engine::LocalDateTime::At(serverTime, offset);
    const std::int64_t nextDay =
        DaysFromCivil(local.year, static_cast<unsigned>(local.month), static_cast<unsigned>(local.day)) + 1;
    const double localMidnight = static_cast<double>(nextDay) * 86400.0;
    // The zone's offset at that midnight decides, so a change of daylight saving time overnight counts.
    double midnight = localMidnight - offset;
    if (clock) midnight = localMidnight - clock->UtcOffsetSeconds(midnight);
    m_server_DailyInit_TimeStamp = midnight;
}

void OrvServerManager::SetLastRecvTime(std::optional<std::string_view> serverTimeStamp) {
    std::optional<double> time = ReadTime(serverTimeStamp, OrvServer_Define::Server_TimestampKey);
    if (!time) return;
    if (!SavedApplicationStartTime) {
        LastOnLineTime = -1;
        if (PreferenceStore* store = PreferenceStore::Of(App()))
            LastOnLineTime =
                base::ParseDouble(store->Encrypted().GetString(OrvServer_Define::SaveLastOnLineTimeKey, "-1"))
                    .value_or(-1);
        ApplicationStartTime = *time;
        SetServer_Init_TimeStamp(*time);
        SavedApplicationStartTime = true;
    }
    if (m_saveLastOnLineTime) SetSaveLastOnLineTime(*serverTimeStamp);
}

void OrvServerManager::SetSaveLastOnLineTime(std::string_view serverTimeStamp) {
    if (PreferenceStore* store = PreferenceStore::Of(App()))
        store->Encrypted().SetString(OrvServer_Define::SaveLastOnLineTimeKey, serverTimeStamp);
    else
        base::Warn("no preference store, so the last on-line time is not kept");
}

engine::Routine OrvServerManager::RefreshLoginProcess() {
    base::Random* shared = App().FindService<base::Random>();
    base::Random& random = shared ? *shared : ListExtension::SharedRandom();
    // Spread the players' logins over ten seconds by the last digit of their uid.
    const double wait = Player10RotationAddSecond + static_cast<double>(random.Range(0.0f, 0.9f));
    co_await engine::Seconds(wait);
    SendReLogin();
}

void OrvServerManager::CheckTimeStamp(Callback<ServerJustGet> callback) {
    StartRoutine(PlayWebRequest_Get<ServerJustGet>(m_serverURL, std::move(callback)));
}

}  // namespace Varnholt
