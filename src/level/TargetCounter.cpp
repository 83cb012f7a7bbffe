/*
 * Runs a goal counter's number, icon and effects. ShowValue parses the text, plays the change
 * effect when a positive number changes and stores what is shown; Complete swaps the number for
 * the complete mark. The colour and ingredient counters differ in how they find an icon name, and
 * both end in SetIcon. Missing icons and tables are logged through one shared set of keys that
 * lasts until the engine resets.
 */
#include "level/TargetCounter.h"

#include <cctype>
#include <charconv>
#include <exception>
#include <optional>
#include <set>

#include "assets/Res.h"
#include "board/ContentAnimator.h"
#include "board/EffectManager.h"
#include "board/SetSpriteColor.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/NodeTweens.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "level/EffectSound.h"
#include "tables/TableEffectAndSound.h"
#include "tables/TableMatchElement.h"

namespace {

// Icons already reported missing, so a level full of them logs each once.
std::set<std::string>& ReportedIcons() {
    static std::set<std::string> reported;
    return reported;
}

// Registered during static initialisation for its side effect; the set lives inside a function so
// that it is built on first use, whatever the order of static objects.
[[maybe_unused]] const bool kResetRegistered = [] {
    engine::Engine::AddResetHook([] { ReportedIcons().clear(); });
    return true;
}();

void ReportOnce(const std::string& key, const std::string& line) {
    // insert reports whether the key was new, so the key and not the text decides: the missing
    // sound and the missing change effect share "effect table" and log one line between them.
    if (ReportedIcons().insert(key).second) engine::Log::Error(line);
}

}  // namespace

void TargetCounter::OnCreate() {
    animator = GetComponent<Vexmor::GameCore::ContentAnimator>();
    targetComplete = GetNode()->Find("CompleteBG");
    if (!counter)
        if (engine::Node* number = GetNode()->Find("Number")) counter = number->GetComponent<engine::ui::Label>();
}

void TargetCounter::ShowValue(const std::string& text) {
    std::int32_t number = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, number);
    // The whole text must be a number in range: "12" passes, while "12/20" stops at the slash and
    // is refused, as is an empty text.
    if (ec != std::errc() || ptr != end) {
        engine::Log::Error("TargetCounter: not a number: \"" + text + "\"");
        return;
    }
    // 5 to 4 and 1 to 0 play the effect; the first value does not, since oldValue starts at 0.
    if (number != oldValue && oldValue > 0) PlayEffect();
    oldValue = number;
    value = text;
    if (auto* label = counter.Get()) label->SetText(text);
}

void TargetCounter::Complete() {
    complete = true;
    value.clear();
    PlayEffect();
    if (auto* label = counter.Get()) label->GetNode()->SetActive(false);
    PlayTargetCompleteAnim();
    try {
        PlayEffectSound(kEffectRow);
    } catch (const std::exception& e) {
        ReportOnce("effect table", std::string("TargetCounter: no complete sound: ") + e.what());
    }
}

engine::Vec3 TargetCounter::TargetPosition() const {
    if (auto* node = nodeTarget.Get()) return node->Position();
    return GetNode()->Position();
}

void TargetCounter::PlayEffect() {
    ++effects_;
    std::optional<std::string> name;
    try {
        if (auto row = Framework::Tables::TableEffectAndSound::Get(kEffectRow)) name = row->effectName;
    } catch (const std::exception& e) {
        ReportOnce("effect table", std::string("TargetCounter: no change effect: ") + e.what());
    }
    if (!name || name->empty()) return;
    engine::Node* effect = Vexmor::GameCore::EffectManager::ShowFightOnceEffect(*name, 1.0f, true, 5, true);
    if (!effect) return;
    effect->SetParent(GetNode(), false);
    effect->SetLocalScale({1, 1, 1});
    effect->SetLocalPosition({0, 0, 0});
    // Drawn under the count, so the glow never hides the number still to go.
    if (auto* label = counter.Get(); label && label->GetNode()->Parent() == GetNode())
        effect->SetSiblingIndex(label->GetNode()->SiblingIndex());
}

// Grows the mark from 0 to twice its size in 0.2 seconds and settles at 1 in another 0.2. If the
// sequence can't be made, the mark is set to full size at once, or it would stay invisible at
// scale 0.
void TargetCounter::PlayTargetCompleteAnim() {
    engine::Node* mark = targetComplete.Get();
    if (!mark) return;
    mark->SetActive(true);
    mark->SetLocalScale({0, 0, 0});
    try {
        engine::Sequence::Create()
            .Append(engine::TweenScale(*mark, engine::Vec3{2, 2, 2}, 0.2f))
            .Append(engine::TweenScale(*mark, 1.0f, 0.2f))
            .OnComplete([mark = engine::Ref<engine::Node>(mark)] {
                // The mark may be destroyed before the tween ends, so the callback holds a Ref and
                // tests it.
                if (mark) mark->SetLocalScale({1, 1, 1});
            })
            .Target(mark);
    } catch (const std::exception&) {
        mark->SetLocalScale({1, 1, 1});
    }
}

bool TargetCounter::SetIcon(const std::string& iconName) {
    engine::Node* iconNode = GetNode()->Find("Icon");
    auto* image = iconNode ? iconNode->GetComponent<engine::ui::Image>() : nullptr;
    if (!image) return false;
    const std::string path = kIconFolder + "/fetureIcon_" + iconName;
    // Cheap tests come first: an empty name, a name already reported or resources not ready skip
    // the load.
    const bool found = !iconName.empty() && !ReportedIcons().contains(iconName) && Framework::Asset::Res::Inited() &&
                       Framework::Asset::Res::LoadResource<engine::Sprite>(path, true) != nullptr;
    if (!found) {
        ReportOnce(iconName, iconName.empty() ? "TargetCounter: the goal's element has no icon; the counter shows its number only"
                                              : "TargetCounter: no icon " + path + "; the counter shows its number only");
        // Hidden so that an earlier picture does not stay beside the number.
        iconNode->SetActive(false);
        return false;
    }
    iconNode->SetActive(true);
    image->SetSpritePath(path);
    return true;
}

void TargetCounterColor::color(Vexmor::GameCore::ItemColor value) {
    _color = value;
    for (auto* paint : GetNode()->GetComponentsInChildren<Vexmor::GameCore::SetSpriteColor>(true))
        paint->SetColor(value, false);
    std::string name(Vexmor::GameCore::ItemColorUtils::Name(value));
    // tolower is undefined for negative char values, hence the cast; the lower-case name becomes
    // part of the icon path.
    for (auto& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    SetIcon(name);
}

bool TargetCounter::SetElementIcon(std::int32_t elementId) {
    auto row = Framework::Tables::TableMatchElement::Get(elementId);
    if (!row || !row->goalIcon || row->goalIcon->empty()) {
        // The "element " prefix keeps ids apart from the icon names in the same set.
        ReportOnce("element " + std::to_string(elementId),
                   "TargetCounter: element " + std::to_string(elementId) +
                       " has no table row or goal icon; the counter shows its number only");
        if (engine::Node* icon = GetNode()->Find("Icon")) icon->SetActive(false);
        return false;
    }
    return SetIcon(*row->goalIcon);
}

void TargetCounterIngredient::SetSprite(std::int32_t goalId) { SetElementIcon(goalId); }

void RegisterTargetCounterComponents() {
    using engine::field;
    // Each type lists the inherited fields itself, so a new field of TargetCounter has to be added
    // to all three calls.
    engine::ComponentRegistry::Register<TargetCounter>("TargetCounter", field("nodeTarget", &TargetCounter::nodeTarget),
                                                       field("counter", &TargetCounter::counter));
    engine::ComponentRegistry::Register<TargetCounterColor>("TargetCounterColor",
                                                            field("nodeTarget", &TargetCounterColor::nodeTarget),
                                                            field("counter", &TargetCounterColor::counter));
    engine::ComponentRegistry::Register<TargetCounterIngredient>(
        "TargetCounterIngredient", field("nodeTarget", &TargetCounterIngredient::nodeTarget),
        field("counter", &TargetCounterIngredient::counter));
}
