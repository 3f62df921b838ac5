#pragma once
#include <array>
#include <string_view>

#include "game/common/SettingKey.h"

// Every key the game keeps in the stored settings, with its kind and the
// default its readers use. The one place the game reads key names from.
namespace StoredSettings {

// The duel and the menus.
inline constexpr IntSetting whatplayer{"whatplayer", 1};  // 1 = against the bot, 2 = two players
inline constexpr IntSetting Player1Score{"Player1Score", 0};  // presence tested first
inline constexpr IntSetting Player2Score{"Player2Score", 0};
inline constexpr IntSetting Level{"Level", 1};  // the home screen's start button reads it with default 0
inline constexpr IntSetting LevelSelect{"LevelSelect", 1};  // 0 = sequential cycle, 1..8 = arena group
inline constexpr IntSetting GunSelect{"GunSelect", 1};  // 0 = random, n = the n-th weapon template
inline constexpr IntSetting Sound{"Sound", 1};
inline constexpr IntSetting Music{"Music", 1};
inline constexpr IntSetting Graphic{"Graphic", 1};  // 1 = high (post-processing on)
inline constexpr IntSetting BotBrain{"BotBrain", 0};  // the duel bot's brain: 0 = aiControl, 1 = AI

// The level campaign.
inline constexpr IntSetting lastscene{"lastscene", 0};  // presence tested first
inline constexpr FloatSetting lastx{"lastx", 0.0f};  // 0 means -6
inline constexpr FloatSetting lasty{"lasty", -4.0f};
inline constexpr RetiredSetting backgroundint{"backgroundint"};

// The publisher layer.
inline constexpr IntSetting Total_Cash{"Total_Cash", 0};
inline constexpr IntSetting Coin{"Coin", 0};
inline constexpr IntSetting TiLi{"TiLi", 0};  // stamina
inline constexpr IntSetting TiLiFirst{"TiLiFirst", 0};
inline constexpr TextSetting beforeTime{"beforeTime", "0"};  // ms since the epoch, decimal
inline constexpr IntSetting DAY{"DAY", 0};
inline constexpr IntSetting WEEK{"WEEK", 0};
// Ours: 1 once the player agreed to the privacy policy, so the consent
// screen shows only until then.
inline constexpr IntSetting PolicyAgreed{"PolicyAgreed", 0};

enum class Kind { Int, Float, Text, Retired };
struct Entry {
    std::string_view key;
    Kind kind;
};

// The catalogue as a list, for checks and tools.
inline constexpr auto all = std::to_array<Entry>({
    {whatplayer.key, Kind::Int},   {Player1Score.key, Kind::Int}, {Player2Score.key, Kind::Int},
    {Level.key, Kind::Int},        {LevelSelect.key, Kind::Int},  {GunSelect.key, Kind::Int},
    {Sound.key, Kind::Int},        {Music.key, Kind::Int},        {Graphic.key, Kind::Int},
    {BotBrain.key, Kind::Int},
    {lastscene.key, Kind::Int},    {lastx.key, Kind::Float},      {lasty.key, Kind::Float},
    {backgroundint.key, Kind::Retired}, {Total_Cash.key, Kind::Int}, {Coin.key, Kind::Int},
    {TiLi.key, Kind::Int},         {TiLiFirst.key, Kind::Int},    {beforeTime.key, Kind::Text},
    {DAY.key, Kind::Int},          {WEEK.key, Kind::Int},         {PolicyAgreed.key, Kind::Int},
});

}  // namespace StoredSettings
