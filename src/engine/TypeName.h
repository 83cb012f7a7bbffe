#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// Full type name with namespaces, as the compiler spells it ("Framework::Asset::Res").
std::string TypeName(const std::type_info& type);

}  // namespace engine
