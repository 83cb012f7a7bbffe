#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

class DiscolorElementExtension;
class GeneratorGroup;
class LevelDesign;
class SlotContent;

// Turns the text of a level file into a LevelDesign.
class LevelDesignParser final {
public:
    using Json = nlohmann::ordered_json;

    // As lenient as the format: missing numbers read 0, texts null, arrays empty, and an element
    // entry of no known kind is skipped. Throws LevelFileError, saying where, for text that is not
    // a JSON object, a missing or unknown "type" or "ItemColor", a missing or bad "position" or
    // "Coordinate", a generator group without "keys" and "values" arrays, an unknown
    // "ExtGroupType", or a number past its type's range. A discolour "randomList" that is not a list
    // of whole numbers is logged (with fileName when given) and read as an empty list.
    static std::shared_ptr<LevelDesign> EditorLevelDesignParse(const std::string& text,
                                                               const std::string& fileName = {});

    // Throws LevelFileError for a design the board can't be built from: colours outside 1..6, a
    // board side outside 1..40, a colour list without a usable weight, an element id that is not
    // known, a cell outside the board or named twice, two generators in a column, a group index
    // past its list, or a template name that is not plain. With knownGoal, also a goal whose
    // template it does not accept (the game does not ship it).
    using GoalCheck = std::function<bool(const std::string& prefabName)>;
    static void Validate(const LevelDesign& design, const GoalCheck& knownGoal = {});

    // A piece's own test of its record in a level file: the problem in words, or empty when the record
    // is fine. Validate runs the test of the content's template name and names the cell in its error.
    // The pieces fill these at start-up; an empty test removes the name's.
    using ContentCheck = std::function<std::string(const SlotContent& content, const LevelDesign& design)>;
    static void SetContentCheck(const std::string& templateName, ContentCheck check);

    // Parse and Validate. A file that fails gives one error line "<fileName>: <problem>" and null.
    static std::shared_ptr<LevelDesign> Read(const std::string& text, const std::string& fileName,
                                             const GoalCheck& knownGoal = {});

    // The record readers, for the pieces that keep these records in their own data.
    static std::shared_ptr<DiscolorElementExtension> ParseDiscolorExtension(const Json& node);
    static std::shared_ptr<GeneratorGroup> ParseGeneratorGroup(const Json& node);

    static constexpr int kMaxBoardSide = 40;
};
