/*
 * Writes the extension's four numbers as one JSON object, each widened to 64 bits before it is
 * handed to the JSON helper.
 */
#include "board/GeneratorExtension.h"

#include "board/Utils.h"

using Vexmor::GameCore::JsonFieldType;
using Vexmor::GameCore::Utils;

std::string GeneratorExtension::ToString() const {
    return Utils::ObjectToJson({
        {"elementId", JsonFieldType::Int, std::int64_t{elementId}},
        {"amount", JsonFieldType::Int, std::int64_t{amount}},
        {"max", JsonFieldType::Int, std::int64_t{max}},
        {"min", JsonFieldType::Int, std::int64_t{min}},
    });
}
