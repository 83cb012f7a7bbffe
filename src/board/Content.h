/*
 * Loads or copies board objects and enters them in the list of live content. GetInstance only
 * loads, while both forms of Emit also name the object, record which node it came from and
 * register it. GetTemplateName supplies the name that belongs to a type.
 */
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "board/ILiveContent.h"
#include "engine/CloneNode.h"
#include "engine/Node.h"

namespace Vexmor::GameCore {

// Turns a template name and kind into a registered live object.
class Content final {
public:
    // The values are indexes into the folder table in the source file.
    enum class ContentType {
        Feature = 0,
        Bonus = 1,
        TargetCounter = 2,
        Mix = 3,
        Goal = 4,
        Booster = 5,
        CollectionEffect = 6,
        Main = 7,
    };

    static inline const char* const kWrongName =
        "This is a wrong name. Content manager dosn't contain anything like this.";

    // Null for a kind outside the table.
    static std::optional<std::string> GetAssetPath(const std::string& name, ContentType type);
    static engine::Node* GetInstance(const std::string& name, ContentType type);

    // Null either when the object is not found or when it has no such component. Nothing is
    // registered.
    template <class T>
    static T* GetInstance(const std::string& name, ContentType type) {
        engine::Node* node = GetInstance(name, type);
        return node ? node->GetComponent<T>() : nullptr;
    }

    // A missing object gives null, but an object without the component throws, before anything is
    // registered.
    template <class T>
    static T* Emit(const std::string& name, ContentType type) {
        engine::Node* node = GetInstance(name, type);
        if (!node) return nullptr;
        T* content = node->GetComponent<T>();
        if (!content) throw std::runtime_error(kWrongName);
        content->SetOriginal(node);
        node->SetName(name);
        ILiveContent::Add(content);
        return content;
    }

    // A fresh engine copy of the reference's object.
    template <class T>
    static T* Emit(T* reference) {
        if (!reference) return nullptr;
        engine::Node* source = reference->GetNode();
        engine::Node* copy = engine::CloneNode(*source);
        T* content = copy->GetComponent<T>();
        if (!content) throw std::runtime_error(kWrongName);
        copy->SetName(source->Name());
        // A copy of a copy keeps pointing to the first original, not to the object it was cloned
        // from.
        content->SetOriginal(reference->original() ? reference->original() : source);
        ILiveContent::Add(content);
        return content;
    }

    // Uses the static type T, so a derived object is not looked at.
    template <class T>
    static std::string GetTemplateName() {
        return TemplateName(typeid(T));
    }
    static std::string TemplateName(const std::type_info& type);
};

}  // namespace Vexmor::GameCore
