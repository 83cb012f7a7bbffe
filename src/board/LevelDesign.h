#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/ElementGroup.h"
#include "board/GeneratorExtension.h"
#include "board/GeneratorGroup.h"
#include "board/LevelGoalInfo.h"
#include "board/LevelParameter.h"
#include "board/SlotSettings.h"
#include "board/area.h"
#include "board/int2.h"

// One level as read from its file. Levels are played on deep copies (Clone).
class LevelDesign final {
public:
    static inline const std::string Level_prefix = "LevelItem_";
    // The design of the level being played.
    static inline std::shared_ptr<LevelDesign> selected;

    std::int32_t width() const { return _width; }
    void width(std::int32_t value);
    std::int32_t height() const { return _height; }
    void height(std::int32_t value);

    std::int32_t ID = 0;
    std::int32_t number = 0;
    bool deep = false;
    std::int32_t deepHeight = 12;
    std::int32_t colorCount = 4;
    std::int32_t firstStarScore = 100;
    std::int32_t secondStarScore = 200;
    std::int32_t thirdStarScore = 300;
    float rocketHorizontalProbability = 0.5f;
    std::int32_t movesCount = 30;
    std::optional<std::string> path;
    std::vector<std::shared_ptr<GeneratorGroup>> generatorGroups;
    std::vector<std::shared_ptr<ElementGroup>> elementGroups;
    GeneratorExtension generatorExtension;
    ParameterList parameters;
    std::vector<std::shared_ptr<LevelGoalInfo>> goals;
    std::vector<std::shared_ptr<SlotSettings>> slots;

    // (width, height), made on first read and kept in step by the setters.
    Vexmor::GameCore::int2 fieldSize();
    // The visible board.
    Vexmor::GameCore::area activeArea() const;
    // The playing area: deepHeight tall when deep is set.
    Vexmor::GameCore::area area() const;

    LevelParameter& operator[](const std::string& name) { return FindOrAddParameter(parameters, name); }
    std::shared_ptr<LevelGoalInfo> GetGoalInfo(const std::string& prefabName) const;
    std::shared_ptr<GeneratorGroup> GetGeneratorGroup(std::int32_t id) const;

    // Every nested record and list copied; groups that pointed at this design point at the copy.
    std::shared_ptr<LevelDesign> Clone() const;
    std::shared_ptr<LevelDesign> DeepCopy() const { return Clone(); }

    // "LevelItem_" + ID.
    std::string ToString() const { return Level_prefix + std::to_string(ID); }
    // The scalar members "ID" to "path".
    std::string ToJson() const;
    // The whole level file.
    std::string combineJsonData() const;

    // Writes text as the whole of the design's file in the editor's store, making its folder.
    bool CreateFile(const std::string& text) const;
    bool WriteData() const { return CreateFile(combineJsonData()); }

private:
    std::int32_t _width = 9;
    std::int32_t _height = 9;
    std::optional<Vexmor::GameCore::int2> _fieldSize;
};
