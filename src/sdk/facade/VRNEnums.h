/*
 * Defines the enumerations together with a compile-time table of member names for each, and three
 * helpers that search those tables. VRNEnumName goes from member to text, VRNEnumFromName from
 * text to member, and VRNEnumFromValue checks a raw number before it becomes a member. The
 * compiler does not tie an enumeration to its table, so a new member needs its enumerator, a row
 * in the table and a larger row count. The tables are constexpr and hold no mutable state, so the
 * helpers need no locking.
 */
#pragma once
// The enumerations of the publisher SDK layer. Whenever one of them travels to the native side
// as text, it goes as its member name exactly as written here ("RV_ShopSkin", "StageSucc"), so
// the names are part of the contract with the publisher and must not be restyled.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace hh {

// Rewarded advertisement placements.
enum class VRNRVPositionName : int32_t {
    RV_GetDoubleCoin = 0,
    RV_GetTips = 1,
    // Not the same placement as RV_GetTips: the names differ by one underscore and give two
    // different strings.
    RV_Get_Tips = 2,
    RV_Get_Skip = 3,
    RV_Get_Revive = 4,
    RV_Get_SpecialLevel = 5,
    RV_ShopSkin = 6,
    RV_ShopScene = 7,
    RV_SuccessMore = 8,
    RV_SuccessStar = 9,
    RV_LevelHunter = 10,
    RV_FailHunter = 11,
    // Separate from RV_Get_Revive, which has the value 4 and its own string.
    RV_Revive = 12,
};

// Interstitial placements.
enum class VRNIVAdPositionName : int32_t {
    Game_Autoiv = 0,
    IV_Success = 1,
    IV_Fail = 2,
    IV_Retry = 3,
    IV_NextLevel = 4,
    IV_Back = 5,
    IV_Spin = 6,
};

enum class VRNNativePositionName : int32_t { Native_Stage_Success = 0, Native_Stage_Fail = 1 };

// Online parameters that have a default (see VRNParams).
enum class VRNParamKey : int32_t { RemoveAdsShowCount = 0, LevelList = 1, HasBlock = 2 };

namespace Varno {

// User segment.
enum class SegmentType : int32_t {
    Purchase = 0,
    // The digit in a name is not its value: T0 is 1, T1 is 2 and Other1 is 4.
    T0 = 1,
    T1 = 2,
    T2 = 3,
    Other1 = 4,
    Other2 = 5,
    Other3 = 6,
    Other4 = 7,
    Other5 = 8,
    Other6 = 9,
    Other7 = 10,
    Other8 = 11,
    Other9 = 12,
};

// Switches of game functions that the publisher turns on or off remotely.
enum class FunctionType : int32_t {
    Function_wangz = 0,
    Function_bing = 1,
    Function_IA = 2,
    Function_IP = 3,
    Function_name = 4,
    Function_other1 = 5,
    Function_other2 = 6,
    Function_other3 = 7,
};

// Interstitial kind.
enum class IVADType : int32_t {
    // Values run one behind the names, so IV1 is 0 and IV7 is 6.
    IV1 = 0,
    IV2 = 1,
    IV3 = 2,
    IV4 = 3,
    IV5 = 4,
    IV6 = 5,
    IV7 = 6,
    // The lower-case spelling is also the text in the name table, and lookup is case-sensitive:
    // "iv8" is found, "IV8" is not.
    iv8 = 7,
    // Equals the number of kinds before it, so a new kind must go in front and push it up. It has
    // a table row too, so VRNEnumFromValue(8) returns MAX instead of none.
    MAX = 8,
};

enum class TrackingEventType : int32_t {
    GuildStart = 0,
    GuildEnd = 1,
    FirstOperateGame = 2,
    // Counts the three events before it. As it is listed in the table, VRNEnumFromValue(3) returns
    // Max, and a caller that wants real events only has to exclude it.
    Max = 3
};

// Numbering starts at 57, so a zero-initialised variable holds no member of this enumeration.
enum class AdShowFailCodeType : int32_t {
    AdShowFailReal = 57,
    AdIsNotReady = 58,
    AdIsReadyCannotShow = 59,
};

// The values are neither consecutive nor zero-based; a zero-initialised variable holds neither
// alignment, and VRNEnumName gives "0" for it.
enum class VRNBannerAlign : int32_t { BannerCenterBottomAlign = 34, BannerCenterTopAlign = 10 };

// Passed as the first argument to the callback in VRNSDKCallback::mVRNCommonCallback, followed by
// a string.
enum class CommonCallbackCode : int32_t {
    FirebaseOnlineParamGet_Succ = 990001,
    FirebaseOnlineParamGet_Failed = 990002,
};

// StageSucc is the only result that raises the manager's pass count. It is also the zero value, so
// a zero-initialised result reads as a success.
enum class StageResult : int32_t { StageSucc = 0, StageFail = 1, StageRetry = 2, StageBack = 3 };

// Distribution channel of the build.
enum class AppChannel : int32_t {
    None = 0,
    AppStore_GB = 1,
    AppStore_CN = 2,
    GooglePlay = 3,
    DY012 = 4,
    GW002 = 5,
    HY003 = 6,
    OP004 = 7,
    VO005 = 8,
    XM006 = 9,
    HW007 = 10,
    TX008 = 11,
    TP009 = 12,
    MM010 = 13,
    ZX011 = 14,
    KS012 = 15,
    PJ000 = 16,
    // Lies far outside the run 0 to 16; the numbers between are no members, so
    // VRNEnumFromValue(17) gives none.
    AndroidRoot = 10000,
};

}  // namespace Varno

// Member names of every enumeration above: VRNEnumMembers<E>::kMembers lists {value, name}.
template <class E>
struct VRNEnumMembers;

// N must match the number of rows. Too small does not compile; too large does, and fills the spare
// rows with value 0 and an empty name, which VRNEnumFromName would then match for empty text.
template <class E, size_t N>
using VRNMemberTable = std::array<std::pair<E, std::string_view>, N>;

// The primary template is only declared, so calling a helper with an enumeration that has no
// specialization like this one fails at compile time.
template <>
struct VRNEnumMembers<VRNRVPositionName> {
    using E = VRNRVPositionName;
    static constexpr VRNMemberTable<E, 13> kMembers{{
        {E::RV_GetDoubleCoin, "RV_GetDoubleCoin"},
        {E::RV_GetTips, "RV_GetTips"},
        {E::RV_Get_Tips, "RV_Get_Tips"},
        {E::RV_Get_Skip, "RV_Get_Skip"},
        {E::RV_Get_Revive, "RV_Get_Revive"},
        {E::RV_Get_SpecialLevel, "RV_Get_SpecialLevel"},
        {E::RV_ShopSkin, "RV_ShopSkin"},
        {E::RV_ShopScene, "RV_ShopScene"},
        {E::RV_SuccessMore, "RV_SuccessMore"},
        {E::RV_SuccessStar, "RV_SuccessStar"},
        {E::RV_LevelHunter, "RV_LevelHunter"},
        {E::RV_FailHunter, "RV_FailHunter"},
        {E::RV_Revive, "RV_Revive"},
    }};
};

template <>
struct VRNEnumMembers<VRNIVAdPositionName> {
    using E = VRNIVAdPositionName;
    static constexpr VRNMemberTable<E, 7> kMembers{{
        {E::Game_Autoiv, "Game_Autoiv"},
        {E::IV_Success, "IV_Success"},
        {E::IV_Fail, "IV_Fail"},
        {E::IV_Retry, "IV_Retry"},
        {E::IV_NextLevel, "IV_NextLevel"},
        {E::IV_Back, "IV_Back"},
        {E::IV_Spin, "IV_Spin"},
    }};
};

template <>
struct VRNEnumMembers<VRNNativePositionName> {
    using E = VRNNativePositionName;
    static constexpr VRNMemberTable<E, 2> kMembers{{
        {E::Native_Stage_Success, "Native_Stage_Success"},
        {E::Native_Stage_Fail, "Native_Stage_Fail"},
    }};
};

template <>
struct VRNEnumMembers<VRNParamKey> {
    using E = VRNParamKey;
    // These names double as the keys of VRNParams::OnlineParamDic and as the keys that the
    // manager's GetConfig overloads send, so renaming one changes the parameter that is asked for.
    static constexpr VRNMemberTable<E, 3> kMembers{{
        {E::RemoveAdsShowCount, "RemoveAdsShowCount"},
        {E::LevelList, "LevelList"},
        {E::HasBlock, "HasBlock"},
    }};
};

template <>
struct VRNEnumMembers<Varno::SegmentType> {
    using E = Varno::SegmentType;
    static constexpr VRNMemberTable<E, 13> kMembers{{
        {E::Purchase, "Purchase"},
        {E::T0, "T0"},
        {E::T1, "T1"},
        {E::T2, "T2"},
        {E::Other1, "Other1"},
        {E::Other2, "Other2"},
        {E::Other3, "Other3"},
        {E::Other4, "Other4"},
        {E::Other5, "Other5"},
        {E::Other6, "Other6"},
        {E::Other7, "Other7"},
        {E::Other8, "Other8"},
        {E::Other9, "Other9"},
    }};
};

template <>
struct VRNEnumMembers<Varno::FunctionType> {
    using E = Varno::FunctionType;
    static constexpr VRNMemberTable<E, 8> kMembers{{
        {E::Function_wangz, "Function_wangz"},
        {E::Function_bing, "Function_bing"},
        {E::Function_IA, "Function_IA"},
        {E::Function_IP, "Function_IP"},
        {E::Function_name, "Function_name"},
        {E::Function_other1, "Function_other1"},
        {E::Function_other2, "Function_other2"},
        {E::Function_other3, "Function_other3"},
    }};
};

template <>
struct VRNEnumMembers<Varno::IVADType> {
    using E = Varno::IVADType;
    // Nine rows for eight kinds, because MAX is listed as well.
    static constexpr VRNMemberTable<E, 9> kMembers{{
        {E::IV1, "IV1"},
        {E::IV2, "IV2"},
        {E::IV3, "IV3"},
        {E::IV4, "IV4"},
        {E::IV5, "IV5"},
        {E::IV6, "IV6"},
        {E::IV7, "IV7"},
        {E::iv8, "iv8"},
        {E::MAX, "MAX"},
    }};
};

template <>
struct VRNEnumMembers<Varno::TrackingEventType> {
    using E = Varno::TrackingEventType;
    static constexpr VRNMemberTable<E, 4> kMembers{{
        {E::GuildStart, "GuildStart"},
        {E::GuildEnd, "GuildEnd"},
        {E::FirstOperateGame, "FirstOperateGame"},
        {E::Max, "Max"},
    }};
};

template <>
struct VRNEnumMembers<Varno::AdShowFailCodeType> {
    using E = Varno::AdShowFailCodeType;
    static constexpr VRNMemberTable<E, 3> kMembers{{
        {E::AdShowFailReal, "AdShowFailReal"},
        {E::AdIsNotReady, "AdIsNotReady"},
        {E::AdIsReadyCannotShow, "AdIsReadyCannotShow"},
    }};
};

template <>
struct VRNEnumMembers<Varno::VRNBannerAlign> {
    using E = Varno::VRNBannerAlign;
    // Rows are found by comparing values, never by indexing, which is what lets sparse values such
    // as 34 and 10 work.
    static constexpr VRNMemberTable<E, 2> kMembers{{
        {E::BannerCenterBottomAlign, "BannerCenterBottomAlign"},
        {E::BannerCenterTopAlign, "BannerCenterTopAlign"},
    }};
};

template <>
struct VRNEnumMembers<Varno::CommonCallbackCode> {
    using E = Varno::CommonCallbackCode;
    static constexpr VRNMemberTable<E, 2> kMembers{{
        {E::FirebaseOnlineParamGet_Succ, "FirebaseOnlineParamGet_Succ"},
        {E::FirebaseOnlineParamGet_Failed, "FirebaseOnlineParamGet_Failed"},
    }};
};

template <>
struct VRNEnumMembers<Varno::StageResult> {
    using E = Varno::StageResult;
    static constexpr VRNMemberTable<E, 4> kMembers{{
        {E::StageSucc, "StageSucc"},
        {E::StageFail, "StageFail"},
        {E::StageRetry, "StageRetry"},
        {E::StageBack, "StageBack"},
    }};
};

template <>
struct VRNEnumMembers<Varno::AppChannel> {
    using E = Varno::AppChannel;
    // Row and value agree for 0 to 16 only; the eighteenth row holds 10000.
    static constexpr VRNMemberTable<E, 18> kMembers{{
        {E::None, "None"},
        {E::AppStore_GB, "AppStore_GB"},
        {E::AppStore_CN, "AppStore_CN"},
        {E::GooglePlay, "GooglePlay"},
        {E::DY012, "DY012"},
        {E::GW002, "GW002"},
        {E::HY003, "HY003"},
        {E::OP004, "OP004"},
        {E::VO005, "VO005"},
        {E::XM006, "XM006"},
        {E::HW007, "HW007"},
        {E::TX008, "TX008"},
        {E::TP009, "TP009"},
        {E::MM010, "MM010"},
        {E::ZX011, "ZX011"},
        {E::KS012, "KS012"},
        {E::PJ000, "PJ000"},
        {E::AndroidRoot, "AndroidRoot"},
    }};
};

// The member name of value; a value without a member gives its number in decimal.
template <class E>
std::string VRNEnumName(E value) {
    // A linear search, cheap for tables of at most 18 rows. The name is copied into a new string,
    // so the result does not depend on the table.
    for (const auto& [member, name] : VRNEnumMembers<E>::kMembers) {
        if (member == value)
            return std::string(name);
    }
    // For example, a StageResult holding 9 becomes "9". Such text does not convert back, since
    // VRNEnumFromName knows names only.
    return std::to_string(static_cast<int64_t>(value));
}

// The member with exactly this name (case-sensitive), or none.
template <class E>
std::optional<E> VRNEnumFromName(std::string_view name) {
    for (const auto& [member, memberName] : VRNEnumMembers<E>::kMembers) {
        // The whole text must match: "StageSucc" finds its member, while "stagesucc" or "0" falls
        // through to none.
        if (memberName == name)
            return member;
    }
    return std::nullopt;
}

// The member with this value, or none.
template <class E>
std::optional<E> VRNEnumFromValue(int64_t value) {
    for (const auto& [member, name] : VRNEnumMembers<E>::kMembers) {
        // The member is widened instead of the input being narrowed. Cut down to 32 bits,
        // 4294967296 would become 0 and wrongly match a member with that value.
        if (static_cast<int64_t>(member) == value)
            return member;
    }
    return std::nullopt;
}

}  // namespace hh
