#pragma once

#include "config/ConfigDatabase.h"

/// An explorer at one star. A row is found by `ID` and `StarNow` together.
struct CharacterConfigData {
    int ID = 0;
    std::string Name;
    int StarNow = 0;
    int StarMax = 0;
    int Max = 0;                    ///< 1 on the top star's row
    int Need = 0;                   ///< CharacterBreak key of the next star
    std::string AnimeFile;          ///< the rig's skin
    int AnimeName = 0;              ///< which portrait shows the explorer
    int SkillHave = 0;              ///< unused
    int Skill = 0;                  ///< unused
    std::vector<std::string> Talk;  ///< unused
    int FightNum = 0;
    int WatchNum = 0;
    int HPNum = 0;
    std::string skilltips;  ///< string key
};
using CharacterConfigDatabase =
    ConfigDatabase<7, "Config/CharacterConfig", CharacterConfigData, &CharacterConfigData::ID>;

/// The price of one star: three materials and, as the fourth, gold.
struct CharacterBreakConfigData {
    int ID = 0;
    int Item1 = 0;
    int ItemNum1 = 0;
    int Item2 = 0;
    int ItemNum2 = 0;
    int Item3 = 0;
    int ItemNum3 = 0;
    int Item4 = 0;
    int ItemNum4 = 0;
};
using CharacterBreakConfigDatabase =
    ConfigDatabase<6, "Config/CharacterBreakConfig", CharacterBreakConfigData, &CharacterBreakConfigData::ID>;

/// An expedition map.
struct MapControlConfigData {
    int Key = 0;
    std::string Name;
    std::vector<std::string> Layouts;  ///< its boards; an expedition picks one
    std::vector<int> Produce;          ///< item ids shown as its yield
    int Fight = 0;                     ///< advised fight value
    int Eyes = 0;                      ///< advised watch value
    std::vector<int> MaoPoint;         ///< pairs of MapPoint key and count
};
using MapControlConfigDatabase =
    ConfigDatabase<21, "Config/MapControlConfig", MapControlConfigData, &MapControlConfigData::Key>;

/// A kind of point on a board.
struct MapPointConfigData {
    int PointKey = 0;
    std::string EventName;        ///< a note
    std::string EventIcon;        ///< the marker's template
    int EventType = 0;            ///< 0 pickup, 1 combat, 2 trap, 3 treasure, 4 event
    std::vector<int> JudgeValue;  ///< thresholds, of which one is drawn
    std::vector<int> DesText;     ///< Event keys for an event; Effect keys for a pickup or treasure
    std::vector<int> WinText;     ///< Effect keys
    std::vector<int> LoseText;    ///< Effect keys
};
using MapPointConfigDatabase =
    ConfigDatabase<22, "Config/MapPointConfig", MapPointConfigData, &MapPointConfigData::PointKey>;

/// Six kinds of point with a number for each. It is loaded, but boards take their points from MapControl.
struct MapConfigData {
    int Key = 0;
    int Point1 = 0;
    int Value1 = 0;
    int Point2 = 0;
    int Value2 = 0;
    int Point3 = 0;
    int Value3 = 0;
    int Point4 = 0;
    int Value4 = 0;
    int Point5 = 0;
    int Value5 = 0;
    int Point6 = 0;
    int Value6 = 0;
};
using MapConfigDatabase = ConfigDatabase<20, "Config/MapConfig", MapConfigData, &MapConfigData::Key>;
